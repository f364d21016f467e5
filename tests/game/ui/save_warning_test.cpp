/*
 * Puts the store on a file layer that fails on request and checks when the notice about failed
 * saves appears and goes. The store counts runs of failed writes as spells, and the static
 * ToldSpells holds the count the player has been told of, so it is shared by the notices and by
 * the tests. A write changes the store at once, while the notice is checked after the next frame,
 * which is why a Frames or Run call stands between the two.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/prefs/fault_vfs.h"
#include "engine/scene/object.h"
#include "game/ui/ui_prefabs.h"
#include "game/ui/ui_save_warning.h"
#include "services/ads/ad_overlay.h"
#include "tests/game/ui/ui_fixture.h"

namespace {

using engine::prefs::FaultVfs;
namespace gui = game::ui;

// The line that tells the player writes fail, over a store whose file layer fails on demand.
class SaveWarningTest : public testing_support::UiGameTest {
  protected:
    void SetUp() override {
        UiGameTest::SetUp();
        ASSERT_TRUE(FaultVfs::Install());
        FaultVfs::Reset();
        engine::prefs::Store::Options options;
        options.vfs = std::string(FaultVfs::kName);
        ASSERT_TRUE(prefs().Open(dir_.path() / "prefs.db", options));
        // ToldSpells is static and may hold a count from an earlier test. Levelled with this
        // store's count, it makes the next failure a new spell.
        gui::UI_SaveWarning::ToldSpells = prefs().failureSpells();
    }
    void TearDown() override {
        // The fault is static as well and would otherwise reach the next test's store.
        FaultVfs::Reset();
        UiGameTest::TearDown();
    }
    // False gives the short notice of a course, true the one that stays while writes go on
    // failing.
    gui::UI_SaveWarning* Make(bool stayWhileFailing) {
        engine::scene::World::BuildScope scope(world());
        return gui::UiPrefabs::SaveWarning(world(), stayWhileFailing);
    }
    // A write that fails (or works) as the disk is now.
    void Write(FaultVfs::Fault fault) {
        // The fault covers this single write, and the value goes up by one so that there is a
        // change to store.
        FaultVfs::fault = fault;
        prefs().SetInt("level", prefs().GetInt("level") + 1);
        FaultVfs::fault = FaultVfs::Fault::None;
    }
};

TEST_F(SaveWarningTest, ACourseTellsEachSpellOnceForAFewSecondsWithoutStoppingAnything) {
    gui::UI_SaveWarning* warning = Make(false);
    Frames(2);
    EXPECT_FALSE(warning->shown());
    EXPECT_FALSE(warning->Panel->activeSelf());
    Write(FaultVfs::Fault::FullDisk);
    Frames(1);
    EXPECT_TRUE(warning->shown());
    EXPECT_TRUE(warning->Panel->activeInHierarchy());
    Run(gui::UI_SaveWarning::kShowSeconds + 0.1);
    EXPECT_FALSE(warning->shown()) << "a short notice";
    Write(FaultVfs::Fault::FullDisk);  // the same spell: told already
    Frames(1);
    EXPECT_FALSE(warning->shown());
    Write(FaultVfs::Fault::None);  // works again, and stores what waited
    EXPECT_EQ(prefs().pendingWrites(), 0u);
    Write(FaultVfs::Fault::IoError);  // a new spell is told again
    Frames(1);
    EXPECT_TRUE(warning->shown());
}

TEST_F(SaveWarningTest, AFullScreenAdHoldsTheNoticesSecondsBack) {
    gui::UI_SaveWarning* warning = Make(false);
    services::ads::AdOverlay* ad = nullptr;
    {
        engine::scene::World::BuildScope scope(world());
        ad = services::ads::AdOverlay::Create(world());
    }
    Write(FaultVfs::Fault::FullDisk);
    ad->Show(
        {services::ads::AdOverlay::Kind::Interstitial, "unit", "ad", engine::core::SecondsToTicks(2.0), 0});
    Run(gui::UI_SaveWarning::kShowSeconds + 1.0);
    EXPECT_TRUE(warning->shown()) << "nothing of it was seen yet";
    ASSERT_TRUE(ad->Close());
    Frames(1);
    // The seconds count from the ad's closing: the notice is still up at about kShowSeconds - 0.5
    // and gone at about kShowSeconds + 0.5.
    Run(gui::UI_SaveWarning::kShowSeconds - 0.5);
    EXPECT_TRUE(warning->shown());
    Run(1.0);
    EXPECT_FALSE(warning->shown());
}

TEST_F(SaveWarningTest, TheMenuSaysSoForAsLongAsWritesFail) {
    Write(FaultVfs::Fault::FullDisk);
    // With the counts level a course notice would stay hidden, so what shows below comes from the
    // failing state and not from a new spell.
    gui::UI_SaveWarning::ToldSpells = prefs().failureSpells();  // told in the course before
    gui::UI_SaveWarning* warning = Make(true);
    Frames(1);
    EXPECT_TRUE(warning->shown());
    Run(gui::UI_SaveWarning::kShowSeconds * 3);
    EXPECT_TRUE(warning->shown());
    Write(FaultVfs::Fault::None);
    Frames(1);
    EXPECT_FALSE(warning->shown());
}

}  // namespace
