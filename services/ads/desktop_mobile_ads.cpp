/*
 * Simulates a mobile ad network on desktop, with timers and random draws deciding each load. A
 * load passes through AfterStartAndLatency, which parks it in waiting_ until the start-up is done,
 * then through After to a Fills draw that picks success or failure. A filled app-open load hands
 * out a shared ad object, whose Show leads back to ShowAppOpen; that method drives one reused
 * overlay and reports through Post. Queued work holds weak pointers to the network, and often to
 * the ad, so a late timer does nothing once its target is gone.
 */
#include "services/ads/desktop_mobile_ads.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace services::ads::mobile {

namespace {

constexpr const char* kTag = "[DesktopMobileAds] - ";

// Plausible earnings of one app-open impression, in millionths of a US dollar.
constexpr std::int64_t kAppOpenMicros[2] = {5'000, 18'000};

void Log(const std::string& line) {
    engine::core::Log(kTag + line);
}

}  // namespace

// The load of an interstitial or rewarded object: one answer per load, none once the object
// is gone. A load asked for while one is under way is answered by that one.
class DesktopMobileAds::Ad {
  public:
    Ad(DesktopMobileAds& network, std::string unit) : network_(network), unit_(std::move(unit)) {}
    virtual ~Ad() { *alive_ = false; }

  protected:
    void Load(const AdRequest& request) {
        if (destroyed_ || loading_) return;
        (void)request;  // keywords pick no ad on desktop
        // A reload gives up the ad already held: IsLoaded is false until the new answer, and stays
        // false if nothing fills.
        loaded_ = false;
        loading_ = true;
        // After drops the task if the network is gone; this second weak pointer covers the ad
        // object, which its owner may delete while the load is pending.
        network_.AfterStartAndLatency([this, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.expired() || destroyed_) return;
            // Cleared before the answer is raised, so a handler can start the next load from
            // inside the notification.
            loading_ = false;
            if (network_.Fills(unit_)) {
                loaded_ = true;
                Loaded();
            } else {
                Failed(AdError{kErrorNoFill, "No fill."});
            }
        });
    }
    // The signals live in InterstitialAd and RewardedAd, which share no base, so each subclass
    // raises its own.
    virtual void Loaded() = 0;
    virtual void Failed(const AdError& error) = 0;

    DesktopMobileAds& network_;
    std::string unit_;
    bool loaded_ = false;
    bool loading_ = false;
    bool destroyed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class DesktopMobileAds::Interstitial final : public InterstitialAd, public DesktopMobileAds::Ad {
  public:
    using Ad::Ad;
    void LoadAd(const AdRequest& request) override { Load(request); }
    bool IsLoaded() const override { return loaded_ && !destroyed_; }
    // Final: Load refuses a destroyed ad, and a load still pending ends without a notification.
    void Destroy() override {
        destroyed_ = true;
        loaded_ = false;
    }
    const std::string& adUnit() const override { return unit_; }

  private:
    void Loaded() override { OnAdLoaded.Raise(); }
    void Failed(const AdError& error) override { OnAdFailedToLoad.Raise(error); }
};

class DesktopMobileAds::Rewarded final : public RewardedAd, public DesktopMobileAds::Ad {
  public:
    using Ad::Ad;
    void LoadAd(const AdRequest& request) override { Load(request); }
    bool IsLoaded() const override { return loaded_; }
    const std::string& adUnit() const override { return unit_; }

  private:
    void Loaded() override { OnAdLoaded.Raise(); }
    void Failed(const AdError& error) override { OnAdFailedToLoad.Raise(error); }
};

// Must be owned by a shared_ptr, as LoadAppOpenAd creates it, because Show calls shared_from_this.
// The network pointer is not owning, so the network has to exist when Show is called.
class DesktopMobileAds::AppOpen final : public AppOpenAd, public std::enable_shared_from_this<AppOpen> {
  public:
    AppOpen(DesktopMobileAds& network, std::string unit) : network_(&network), unit_(std::move(unit)) {}
    void Show() override { network_->ShowAppOpen(shared_from_this()); }
    const std::string& adUnit() const override { return unit_; }

    DesktopMobileAds* network_;
    std::string unit_;
    bool shown = false;
};

// The same seed repeats the same fills and earnings only if the calls come in the same order,
// since both draw from random_.
DesktopMobileAds::DesktopMobileAds(AdSettings settings, dispatch::MainQueue& queue, std::uint64_t seed)
    : settings_(std::move(settings)), queue_(queue), random_(seed ^ 0xbacf'111du) {}

DesktopMobileAds::~DesktopMobileAds() {
    *alive_ = false;
    // The overlay may outlive the network, and its callback captures this network, so it is
    // detached here.
    if (AdOverlay* o = overlay_.Get()) o->onClosed = nullptr;
}

engine::core::Ticks DesktopMobileAds::Now() const {
    return engine::core::Clock::Get().UnscaledNow();
}

void DesktopMobileAds::After(double seconds, std::function<void()> task) {
    queue_.PostAt(Now() + engine::core::SecondsToTicks(seconds),
                  [task = std::move(task), alive = std::weak_ptr<bool>(alive_)] {
                      if (!alive.expired()) task();
                  });
}

void DesktopMobileAds::AfterStartAndLatency(std::function<void()> task) {
    // The latency counts from when this runs, not from the request. With a start-up delay of 2 s
    // and a latency of 0.5 s, a load that triggers the start-up is answered after about 2.5 s.
    auto load = [this, task = std::move(task)]() mutable {
        After(settings_.mobileAdsLatencySeconds, std::move(task));
    };
    if (initialized_) return load();
    // As the phone's SDK, a request before the start-up starts it and waits for it.
    waiting_.push_back(std::move(load));
    if (!initializing_) Initialize(nullptr);
}

void DesktopMobileAds::Post(std::function<void()> task) {
    queue_.Post([task = std::move(task), alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) task();
    });
}

// The draw lies in [0, 1), so a rate of 0 never fills and a rate of 1 always does.
bool DesktopMobileAds::Fills(const std::string& adUnit) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.MobileAdsFillRate(adUnit);
}

void DesktopMobileAds::SetiOSAppPauseOnBackground(bool /*pause*/) {
    // Only iOS pauses the app under an ad; desktop keeps running, as Android does.
}

void DesktopMobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    // A desktop run counts as an emulator: listed as a test device, it gets test ads.
    const auto& ids = configuration.testDeviceIds;
    // Each call replaces the earlier choice: a list without the marker turns test ads off again.
    testAds_ = std::find(ids.begin(), ids.end(), kTestDeviceEmulator) != ids.end();
}

// Safe to repeat: a call during the start-up joins waiting_, and one after it is answered through
// the queue. Only the first starts the timer.
void DesktopMobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    if (initialized_) {
        if (onComplete)
            Post([onComplete = std::move(onComplete)] {
                onComplete(InitializationStatus{{{"Zarn House Ads", true}}});
            });
        return;
    }
    if (initializing_) {
        if (onComplete)
            waiting_.push_back([onComplete = std::move(onComplete)] {
                onComplete(InitializationStatus{{{"Zarn House Ads", true}}});
            });
        return;
    }
    initializing_ = true;
    Log(std::string("initialising") + (testAds_ ? " (test ads: this device is a listed test device)" : ""));
    After(settings_.mobileAdsInitDelaySeconds, [this, onComplete = std::move(onComplete)] {
        // Set before any callback runs, so a load requested from one goes straight to its latency
        // timer instead of into waiting_.
        initialized_ = true;
        if (onComplete) onComplete(InitializationStatus{{{"Zarn House Ads", true}}});
        // The list is emptied before it is walked, so a task that reaches waiting_ cannot
        // invalidate the loop.
        for (auto& task : std::exchange(waiting_, {})) task();
    });
}

void DesktopMobileAds::RunOnMainThread(std::function<void()> action) {
    Post(std::move(action));
}

std::unique_ptr<InterstitialAd> DesktopMobileAds::CreateInterstitialAd(const std::string& adUnit) {
    return std::make_unique<Interstitial>(*this, adUnit);
}

std::unique_ptr<RewardedAd> DesktopMobileAds::CreateRewardedAd(const std::string& adUnit) {
    return std::make_unique<Rewarded>(*this, adUnit);
}

void DesktopMobileAds::LoadAppOpenAd(const std::string& adUnit, ScreenOrientation /*orientation*/,
                                     const AdRequest& /*request*/, AppOpenLoadCallback callback) {
    AfterStartAndLatency([this, adUnit, callback = std::move(callback)] {
        if (!Fills(adUnit)) {
            // Lives only for the duration of the callback, so a receiver that needs the error
            // later must copy it.
            const AdError error{kErrorNoFill, "No fill."};
            callback(nullptr, &error);
            return;
        }
        callback(std::make_shared<AppOpen>(*this, adUnit), nullptr);
    });
}

// Searches the world instead of testing overlay_, so an overlay created by another network also
// blocks the show.
bool DesktopMobileAds::AnyAdOnScreen() const {
    if (!engine::scene::World::Exists()) return false;
    for (const AdOverlay* o : engine::scene::World::Get().FindObjectsOfType<AdOverlay>())
        if (o->visible()) return true;
    return false;
}

void DesktopMobileAds::ShowAppOpen(const std::shared_ptr<AppOpen>& ad) {
    auto fail = [this, weak = std::weak_ptr<AppOpen>(ad)](const char* message) {
        Post([weak, message] {
            if (auto a = weak.lock())
                a->OnAdFailedToPresentFullScreenContent.Raise(AdError{kErrorInternal, message});
        });
    };
    if (ad->shown) return fail("The ad has already been shown.");
    if (AnyAdOnScreen()) return fail("Another full-screen ad is on screen.");
    // Set only after both checks pass, so an ad refused because another was on screen can be shown
    // later.
    ad->shown = true;

    // The handle yields null before the first show or once the overlay object is gone; otherwise
    // the same overlay is reused.
    AdOverlay* overlay = overlay_.Get();
    if (!overlay) {
        overlay = AdOverlay::Create(engine::scene::World::Get());
        overlay->object().SetName("AppOpenAdOverlay");
        overlay_ = overlay;
    }
    // The overlay holds the ad until the player continues, as the SDK does.
    overlay->onClosed = [this, ad](bool) { Post([ad] { ad->OnAdDidDismissFullScreenContent.Raise(); }); };
    AdOverlay::Showing showing;
    showing.kind = AdOverlay::Kind::AppOpen;
    showing.adUnit = ad->adUnit();
    showing.headline = testAds_ ? "ads.welcome_back_test" : "ads.welcome_back";
    overlay->Show(showing);
    Log("showing an app-open ad full screen (unit " + ad->adUnit() + ")");

    // Both bounds are included, so the value runs from 5,000 to 18,000 millionths, or $0.005 to
    // $0.018.
    const AdValue paid{
        "USD", std::uniform_int_distribution<std::int64_t>(kAppOpenMicros[0], kAppOpenMicros[1])(random_)};
    Post([weak = std::weak_ptr<AppOpen>(ad), paid] {
        if (auto a = weak.lock()) {
            a->OnAdDidPresentFullScreenContent.Raise();
            a->OnAdDidRecordImpression.Raise();
            a->OnPaidEvent.Raise(paid);
        }
    });
}

// Raised directly inside the call, not through the queue, so handlers have run by the time it
// returns.
void DesktopMobileAds::NotifyAppState(AppState state) {
    AppStateChanged.Raise(state);
}

}  // namespace services::ads::mobile
