/*
 * Checks that DesktopGameServices holds a sign-in answer until Poll, gives it once, and can be set
 * to refuse. The last test covers the shared slot for the current services, which must not keep
 * pointing at a destroyed object.
 */
#include "services/game_services/desktop_game_services.h"

#include <gtest/gtest.h>

namespace {

using services::game_services::DesktopGameServices;

TEST(DesktopGameServices, SignsInOnTheNextPollNotBefore) {
    DesktopGameServices services({"local", "Tester"});
    std::vector<bool> answers;
    services.Authenticate([&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty());
    services.Poll();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(services.authenticated());
    EXPECT_EQ(services.localPlayer().name, "Tester");
    services.Poll();
    EXPECT_EQ(answers.size(), 1u);  // answered once
}

TEST(DesktopGameServices, CanBeToldToFail) {
    DesktopGameServices services;
    // Set before Authenticate, so the request is made with the failure already chosen. The
    // callback still runs, with false.
    services.SetFailSignIn(true);
    std::vector<bool> answers;
    services.Authenticate([&](bool ok) { answers.push_back(ok); });
    services.Poll();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(services.authenticated());
}

TEST(GameServicesSlot, ServicesDestroyedWhileCurrentUninstallThemselves) {
    {
        // The inner scope destroys the services before the final check reads the slot.
        DesktopGameServices services;
        services::game_services::GameServices::SetCurrent(&services);
        EXPECT_EQ(services::game_services::GameServices::Current(), &services);
    }
    EXPECT_EQ(services::game_services::GameServices::Current(), nullptr);
}

}  // namespace
