#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "game/ads/ads_app_open_ads.h"
#include "game/ads/ads_back_fill_admob.h"
#include "game/ads/ads_inter_open_ads.h"
#include "services/ads/recording_mobile_ads.h"
#include "tests/game/ads/ads_fixture.h"

namespace testing_support {

// The authored switches and capping times of the second network's components.
struct MobileAdsSwitches {
    bool backfillOff = false;
    bool appOpenOff = false;
    bool interOpenOff = false;
    int appOpenCapping = 60;
    int interOpenCapping = 30;
};

// The mediation components of AdsTest plus the second network's backfill and the two
// app-open components, on the same kept object, over a recording second network. The UTC
// clock of the app-open ad is the test's own.
class MobileAdsTest : public AdsTest {
  protected:
    static constexpr const char* kUnits[3] = {"bf-inter-high", "bf-inter-medium", "bf-inter-allprice"};
    static constexpr const char* kRewardUnits[3] = {"bf-reward-high", "bf-reward-medium",
                                                    "bf-reward-allprice"};
    static constexpr const char* kAppOpen = "app-open-unit";
    using Tier = game::ads::AdsBackFillAdmob::Tier;

    using Switches = MobileAdsSwitches;

    void SetUp() override {
        AdsTest::SetUp();
        game::analytics::FirebaseExecute::isFirebaseInitialized = true;
    }

    // Builds every component and lets them wake; the mediation SDK is started and the
    // recording calls cleared, the second network is left waiting for its start-up.
    void BuildAll(Switches s = {}) {
        BuildStarted();
        engine::scene::World::BuildScope scope(world());
        engine::scene::Object& holder = manager->object();
        backfill = holder.AddBehaviour<game::ads::AdsBackFillAdmob>();
        backfill->IsOff = s.backfillOff;
        backfill->InterId = kUnits[0];
        backfill->InterMediumId = kUnits[1];
        backfill->InterAllPriceId = kUnits[2];
        backfill->RewardId = kRewardUnits[0];
        backfill->RewardMediumId = kRewardUnits[1];
        backfill->RewardAllPriceId = kRewardUnits[2];
        backfill->TestDeviceIds = {services::ads::mobile::kTestDeviceEmulator,
                                   "00112233445566778899AABBCCDDEEFF"};
        appOpen = holder.AddBehaviour<game::ads::AdsAppOpenAds>();
        appOpen->IsOff = s.appOpenOff;
        appOpen->CappingTime = s.appOpenCapping;
        appOpen->AdUnitId = kAppOpen;
        appOpen->UtcNow = [this] { return utcNow; };
        interOpen = holder.AddBehaviour<game::ads::AdsInterOpenAds>();
        interOpen->IsOff = s.interOpenOff;
        interOpen->CappingTime = s.interOpenCapping;
    }

    // A later start of the app: a fresh engine over the same preferences file.
    void Restart(Switches s = {}) {
        engine_.reset();
        engine_ = std::make_unique<engine::platform::Engine>();
        engine_->prefs().Open(dir_.path() / "prefs.db");
        world().RegisterScene("Test", [](engine::scene::World&) {});
        world().LoadSceneNow("Test");
        sdk.ClearCalls();
        sdk.initializedFlag = false;
        mobile.ClearCalls();
        mobile.appOpenLoads.clear();
        mobile.mainThread.clear();
        BuildAll(s);
    }

    // The player leaves for the home screen and comes back.
    void TripToBackground() {
        engine().SetPaused(true);
        engine().SetPaused(false);
    }

    int Count(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
    int OpenSession() const { return engine_->prefs().GetInt("open_session", 0); }

    services::ads::mobile::RecordingMobileAds mobile;
    services::dispatch::ScopedProvider<services::ads::mobile::MobileAdsSdk> mobileSlot{&mobile};
    std::chrono::system_clock::time_point utcNow =
        std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50);

    game::ads::AdsBackFillAdmob* backfill = nullptr;
    game::ads::AdsAppOpenAds* appOpen = nullptr;
    game::ads::AdsInterOpenAds* interOpen = nullptr;
};

}  // namespace testing_support
