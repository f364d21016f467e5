/*
 * Puts the ad components on one object in a test world and connects them to SDKs that record their
 * calls. A test calls Build or BuildStarted, marks an ad as ready in the recording SDK, makes a
 * request, and then raises the SDK's notifications itself through helpers such as DisplayInter and
 * HideInter. The flags that SetUp resets are static and would otherwise carry over between tests.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/ads/ads_capping.h"
#include "game/ads/ads_inter_content.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_show.h"
#include "game/analytics/firebase_execute.h"
#include "services/ads/recording_mediation_sdk.h"
#include "services/analytics/recording_analytics.h"
#include "services/attribution/recording_attribution.h"
#include "services/dispatch/provider.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

// The ad components on an object kept across loads, as the app places them, over recording
// SDKs. Time is the engine's fixed 1/60 s frames.
class AdsTest : public EngineTest {
  protected:
    static constexpr const char* kInter = "inter-unit";
    static constexpr const char* kReward = "reward-unit";
    static constexpr const char* kBanner = "banner-unit";

    void SetUp() override {
        EngineTest::SetUp();
        // A value left by an earlier test in either flag could change what this one reports or
        // shows.
        game::analytics::FirebaseExecute::isFirebaseInitialized = false;
        game::ads::AdsCapping::IsCanShowInter = false;
        previousSink_ = engine::core::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The base teardown goes first so that lines logged while it runs still reach log. The
        // sink captures this, so it has to be replaced before the fixture is gone.
        EngineTest::TearDown();
        engine::core::SetLogSink(std::move(previousSink_));
    }

    // Builds the holder; `author` sets the authored fields before the behaviours wake.
    void Build(bool isOff = false, int cappingTime = 30, bool ignore = false,
               game::ads::AdsShowType type = game::ads::AdsShowType::Direct, bool remote = false) {
        // Has to stay open until the function returns: AddBehaviour comes before the field
        // assignments, and the behaviours must not wake until those are done.
        engine::scene::World::BuildScope scope(world());
        engine::scene::Object* holder = world().CreateObject("Services");
        world().DontDestroyOnLoad(holder);
        manager = holder->AddBehaviour<game::ads::AdsManager>();
        manager->IsOff = isOff;
        manager->AdInterId = kInter;
        manager->AdRewardId = kReward;
        manager->AdBannerId = kBanner;
        manager->SdkKey = "test-key";
        capping = holder->AddBehaviour<game::ads::AdsCapping>();
        capping->Time = cappingTime;
        capping->IsIgnore = ignore;
        capping->IsRemote = remote;
        show = holder->AddBehaviour<game::ads::AdsShow>();
        show->Type = type;
        content = holder->AddBehaviour<game::ads::AdsInterContent>();
    }
    // Builds, lets Start run, and completes the SDK's start-up.
    void BuildStarted(int cappingTime = 30, bool ignore = false,
                      game::ads::AdsShowType type = game::ads::AdsShowType::Direct) {
        Build(false, cappingTime, ignore, type);
        // One frame runs Start, which calls Initialize; completing that sets off the first loads
        // and the banner. ClearCalls then drops these calls, so counts in a test begin at zero.
        Frames(1);
        sdk.CompleteInitialization();
        sdk.ClearCalls();
    }

    // The SDK's notifications for one full-screen ad's life.
    void DisplayInter() { sdk.interstitial.displayed.Raise(kInter, Info(kInter)); }
    void HideInter() { sdk.interstitial.hidden.Raise(kInter, Info(kInter)); }
    void DisplayRewarded() { sdk.rewarded.displayed.Raise(kReward, Info(kReward)); }
    void RewardRewarded() {
        sdk.rewarded.receivedReward.Raise(kReward, services::ads::Reward{"coins", 1}, Info(kReward));
    }
    void HideRewarded() { sdk.rewarded.hidden.Raise(kReward, Info(kReward)); }
    static services::ads::AdInfo Info(const std::string& unit, std::string placement = {}) {
        return services::ads::AdInfo{"TestNet", unit, std::move(placement), 0.0125};
    }
    // Counts from the last ClearCalls, not from the start of the test.
    int Shows() const { return sdk.Count("ShowInterstitial"); }

    // Members are destroyed in reverse order, so the slots below go before the SDK objects they
    // point to. Keep the SDKs declared first.
    services::ads::RecordingMediationSdk sdk;
    services::analytics::RecordingAnalytics analytics;
    services::attribution::RecordingAttribution attribution;
    services::dispatch::ScopedProvider<services::ads::MediationSdk> sdkSlot{&sdk};
    services::dispatch::ScopedProvider<services::analytics::AnalyticsSdk> analyticsSlot{&analytics};
    services::dispatch::ScopedProvider<services::attribution::AttributionSdk> attributionSlot{&attribution};

    // Borrowed from the holder object and null until Build; a second Build points them at the new
    // holder.
    game::ads::AdsManager* manager = nullptr;
    game::ads::AdsCapping* capping = nullptr;
    game::ads::AdsShow* show = nullptr;
    game::ads::AdsInterContent* content = nullptr;
    std::vector<std::string> log;

  private:
    engine::core::LogSink previousSink_;
};

}  // namespace testing_support
