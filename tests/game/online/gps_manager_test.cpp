/*
 * Checks that a sign-in calls its callback only on success, never inside the call itself, and not
 * at all once the manager has been destroyed. The fixture polls the game services each frame and
 * installs a fake that answers when a test tells it to. The result reaches the callback when a
 * frame runs, so the tests answer first, then run Frames, then count. The last test replaces the
 * fake with the desktop services, which answer without being told.
 */
#include "game/online/gps_manager.h"

#include <gtest/gtest.h>

#include "services/game_services/desktop_game_services.h"
#include "services/game_services/fake_game_services.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::online::GPSManager;
using services::game_services::FakeGameServices;

class GPSManagerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        services::game_services::PollEachFrame(engine());
        services::game_services::GameServices::SetCurrent(&fake_);
        world().CreateObject("GPSManager")->AddBehaviour<GPSManager>();
    }
    FakeGameServices fake_;
};

TEST_F(GPSManagerTest, CallsBackOnlyOnSuccess) {
    int calls = 0;
    GPSManager::Instance()->Authenticate([&] { ++calls; });
    EXPECT_EQ(fake_.requests(), 1u);
    fake_.Answer(false);
    // The zero below means something only after a frame, since a callback wrongly made for the
    // refusal would arrive here.
    Frames(1);
    EXPECT_EQ(calls, 0);

    GPSManager::Instance()->Authenticate([&] { ++calls; });
    Frames(1);
    EXPECT_EQ(calls, 0);  // not answered yet
    fake_.Answer(true);
    Frames(1);
    EXPECT_EQ(calls, 1);
    GPSManager::Instance()->Authenticate({});  // no callback: nothing to call
    fake_.Answer(true);
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(GPSManagerTest, ASuccessAfterTheManagerDiedIsDropped) {
    int calls = 0;
    GPSManager::Instance()->Authenticate([&] { ++calls; });
    world().Destroy(&GPSManager::Instance()->object());
    fake_.Answer(true);
    Frames(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(GPSManagerTest, TheDesktopStandInSignsInOrFailsSilently) {
    for (bool fail : {false, true}) {
        services::game_services::DesktopGameServices desktop;
        desktop.SetFailSignIn(fail);
        services::game_services::GameServices::SetCurrent(&desktop);
        int calls = 0;
        GPSManager::Instance()->Authenticate([&] { ++calls; });
        EXPECT_EQ(calls, 0);  // never inside the call
        Frames(1);
        EXPECT_EQ(calls, fail ? 0 : 1);
    }
}

}  // namespace
