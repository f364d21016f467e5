/*
 * Prepares the desktop versions of the ad, analytics, attribution, remote config, messaging and
 * review services. Work is split in two: the constructor loads the settings and applies the
 * command line, and Start builds the SDK objects from the finished settings, so an override made
 * after Start is too late for whatever an SDK reads while it is built. The SDKs that answer later
 * share one main queue, which a pre-update hook drains. The review service stands apart: it is a
 * shared object that is only told here which failure to imitate.
 */
#include "app/desktop_services.h"

#include "app/options.h"
#include "engine/platform/engine.h"
#include "game/i18n/localization.h"
#include "services/ads/ad_texts.h"
#include "services/ads/desktop_ad_network.h"
#include "services/ads/desktop_mobile_ads.h"
#include "services/analytics/desktop_analytics.h"
#include "services/attribution/desktop_attribution.h"
#include "services/dispatch/provider.h"
#include "services/messaging/desktop_messaging.h"
#include "services/remote_config/desktop_remote_config.h"
#include "services/review/desktop_review.h"

namespace app {

using services::dispatch::ScopedProvider;

// Member order matters. Each slot takes the address of an SDK declared above it, and since members
// are destroyed in reverse, the slots go before the objects they point to.
struct DesktopServices::Sdks {
    services::ads::DesktopAdNetwork ads;
    services::ads::mobile::DesktopMobileAds mobileAds;
    services::analytics::DesktopAnalytics analytics;
    services::attribution::DesktopAttribution attribution;
    services::remote_config::DesktopRemoteConfig remoteConfig;
    services::messaging::DesktopMessaging messaging;
    ScopedProvider<services::ads::MediationSdk> adsSlot{&ads};
    ScopedProvider<services::ads::mobile::MobileAdsSdk> mobileAdsSlot{&mobileAds};
    ScopedProvider<services::analytics::AnalyticsSdk> analyticsSlot{&analytics};
    ScopedProvider<services::attribution::AttributionSdk> attributionSlot{&attribution};
    ScopedProvider<services::remote_config::RemoteConfigSdk> remoteSlot{&remoteConfig};
    ScopedProvider<services::messaging::MessagingSdk> messagingSlot{&messaging};

    // Both ad networks get the same settings and seed. Attribution is the one SDK here that takes
    // no queue.
    Sdks(const DesktopServices& s, services::dispatch::MainQueue& queue, const std::filesystem::path& dataDir,
         std::uint64_t seed)
        : ads(s.adSettings(), queue, seed),
          mobileAds(s.adSettings(), queue, seed),
          analytics(dataDir, queue),
          attribution(dataDir),
          remoteConfig(s.analyticsSettings().remoteConfig, dataDir, queue),
          messaging(queue, seed) {}
};

// The initialisers use the dataDir parameter because dataDir_ is declared after the settings and
// does not exist yet while they load.
DesktopServices::DesktopServices(const Options& options, const std::filesystem::path& dataDir)
    : ads_(services::ads::LoadAdSettings(dataDir / services::ads::kAdSettingsFile)),
      analytics_(
          services::analytics::LoadAnalyticsSettings(dataDir / services::analytics::kAnalyticsSettingsFile)),
      dataDir_(dataDir),
      seed_(options.seed) {
    // Four separate flags cover the ad kinds, so all of them must be set to silence every one.
    if (options.adsOff) {
        ads_.isOff = true;
        ads_.backfillIsOff = true;
        ads_.appOpenIsOff = true;
        ads_.interOpenIsOff = true;
    }
    // Tests whether the option was given, not its value, so a fill rate of 0 still replaces the
    // one from the file.
    if (options.adFillRate) ads_.fillRate = *options.adFillRate;
    if (options.adLatency) ads_.loadLatencySeconds = *options.adLatency;
    // These two only switch a failure on; without the option, the value from the settings file
    // stands.
    if (options.adFail == "load") ads_.failLoads = true;
    if (options.adFail == "display") ads_.failDisplays = true;
    if (!options.remoteConfig.empty()) analytics_.remoteConfig.source = options.remoteConfig;
    using services::review::DesktopReview;
    // Set even when no failure is asked for, because the object is shared and would otherwise keep
    // an earlier choice.
    DesktopReview::Shared().SetFailure(options.reviewFail == "request"  ? DesktopReview::Failure::Request
                                       : options.reviewFail == "launch" ? DesktopReview::Failure::Launch
                                                                        : DesktopReview::Failure::None);
}

// Defined here because unique_ptr needs the complete Sdks type to delete it. sdks_ is declared
// last, so it is destroyed before the queue and settings its objects were built with.
DesktopServices::~DesktopServices() = default;

void DesktopServices::Start(engine::platform::Engine& engine) {
    // The ad stand-ins speak the player's language through the game's string table.
    services::ads::SetAdTextLookup([](std::string_view key, const services::ads::AdTextArgs& args) {
        return game::i18n::TrFormat(key, args);
    });
    // Created before the hooks below are added, so the first drain already finds the SDKs in
    // place.
    sdks_ = std::make_unique<Sdks>(*this, queue_, dataDir_, seed_);
    engine.AddPreUpdateHook([this, &engine] { queue_.Drain(engine.clock().UnscaledNow()); });
    // The second network hears of the app's trips to the background as a phone's SDK does.
    engine.AddPauseHook([this](bool paused) {
        using services::ads::mobile::AppState;
        if (sdks_) sdks_->mobileAds.NotifyAppState(paused ? AppState::Background : AppState::Foreground);
    });
}

}  // namespace app
