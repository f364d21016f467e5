/*
 * Keeps a log of the calls made through the SDK interface and holds their callbacks until the test
 * releases them. Each overridden SDK call appends to one shared log; initialization, main-thread
 * actions and app-open loads also park a callback in a public member. The test then plays the
 * SDK's part by completing the start-up, draining the actions or answering the oldest load.
 * Interstitial and rewarded objects enter themselves in a list of raw pointers, which lets a test
 * find the object that the code under test owns.
 */
#pragma once
#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "services/ads/mobile_ads_sdk.h"

namespace services::ads::mobile {

// A mobile-ads SDK for tests: records every call in order (ad objects' calls included),
// loads nothing by itself, and answers only when the test says so, synchronously, as the
// main thread would. Main-thread actions wait in a list until the test runs them.
class RecordingMobileAds final : public MobileAdsSdk {
  public:
    struct Call {
        std::string op;
        std::string adUnit;
        std::string detail;  // a request's keywords, joined by ','
    };

    // Holds a plain pointer to the recorder and uses it even in the destructor, so the recorder
    // must outlive every ad it created.
    class Interstitial final : public InterstitialAd {
      public:
        Interstitial(RecordingMobileAds& sdk, std::string unit) : sdk_(&sdk), unit_(std::move(unit)) {
            sdk_->interstitials_.push_back(this);
        }
        ~Interstitial() override { std::erase(sdk_->interstitials_, this); }
        void LoadAd(const AdRequest& request) override {
            sdk_->Record("Interstitial.LoadAd", unit_, request);
        }
        // Destroy leaves `loaded` as it was, so a destroyed ad reports false through the second
        // test.
        bool IsLoaded() const override { return loaded && !destroyed; }
        void Destroy() override {
            destroyed = true;
            sdk_->Record("Interstitial.Destroy", unit_);
        }
        const std::string& adUnit() const override { return unit_; }
        // The SDK's answer to a load.
        void CompleteLoad() {
            // Set before the raise so that a listener asking IsLoaded from inside the notification
            // already gets true.
            loaded = true;
            OnAdLoaded.Raise();
        }
        bool loaded = false;
        bool destroyed = false;

      private:
        RecordingMobileAds* sdk_;
        std::string unit_;
    };

    class Rewarded final : public RewardedAd {
      public:
        Rewarded(RecordingMobileAds& sdk, std::string unit) : sdk_(&sdk), unit_(std::move(unit)) {
            sdk_->rewardeds_.push_back(this);
        }
        ~Rewarded() override { std::erase(sdk_->rewardeds_, this); }
        void LoadAd(const AdRequest& request) override { sdk_->Record("Rewarded.LoadAd", unit_, request); }
        bool IsLoaded() const override { return loaded; }
        const std::string& adUnit() const override { return unit_; }
        bool loaded = false;

      private:
        RecordingMobileAds* sdk_;
        std::string unit_;
    };

    // Unlike the other two ad types it joins no list: the test gets it from AnswerAppOpen, which
    // shares ownership with the callback's receiver.
    class AppOpen final : public AppOpenAd {
      public:
        AppOpen(RecordingMobileAds& sdk, std::string unit) : sdk_(&sdk), unit_(std::move(unit)) {}
        void Show() override { sdk_->Record("AppOpen.Show", unit_); }
        const std::string& adUnit() const override { return unit_; }

      private:
        RecordingMobileAds* sdk_;
        std::string unit_;
    };

    void SetiOSAppPauseOnBackground(bool pause) override {
        iosPauseOnBackground = pause;
        Record("SetiOSAppPauseOnBackground");
    }
    void SetRequestConfiguration(const RequestConfiguration& c) override {
        configuration = c;
        Record("SetRequestConfiguration");
    }
    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override {
        // One slot only: a second Initialize before completion replaces the first callback.
        initComplete = std::move(onComplete);
        Record("Initialize");
    }
    void RunOnMainThread(std::function<void()> action) override {
        mainThread.push_back(std::move(action));
        Record("RunOnMainThread");
    }
    std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnit) override {
        Record("CreateInterstitialAd", adUnit);
        return std::make_unique<Interstitial>(*this, adUnit);
    }
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnit) override {
        Record("CreateRewardedAd", adUnit);
        return std::make_unique<Rewarded>(*this, adUnit);
    }
    void LoadAppOpenAd(const std::string& adUnit, ScreenOrientation o, const AdRequest& request,
                       AppOpenLoadCallback callback) override {
        Record("LoadAppOpenAd", adUnit, request);
        appOpenOrientation = o;
        appOpenLoads.push_back(PendingAppOpen{adUnit, std::move(callback)});
    }

    // --- the test's side ---

    // Completes the start-up (its callback runs once, as the SDK's does), then runs the
    // main-thread actions it asked for.
    void CompleteInitialization() {
        // The slot is emptied before the callback runs, so a callback that calls Initialize again
        // leaves its new callback in place. A repeated completion finds nothing to call and just
        // drains the actions.
        if (auto done = std::exchange(initComplete, {})) done(InitializationStatus{});
        RunMainThreadActions();
    }
    void RunMainThreadActions() {
        while (!mainThread.empty()) {
            // Taken off the queue before it runs, because the action may queue more. Those run in
            // this same loop, so an action that always queues itself again would never let it end.
            auto action = std::move(mainThread.front());
            mainThread.pop_front();
            if (action) action();
        }
    }
    // Answers the oldest pending app-open load: with a new ad, or with `error`.
    std::shared_ptr<AppOpen> AnswerAppOpen(const AdError* error = nullptr) {
        if (appOpenLoads.empty()) return nullptr;
        // Removed before the callback runs: a callback that requests another load adds it to the
        // back, to wait for the next answer.
        PendingAppOpen pending = std::move(appOpenLoads.front());
        appOpenLoads.pop_front();
        // Null comes back both for an error and for an empty queue; only in the first case has a
        // callback run.
        std::shared_ptr<AppOpen> ad = error ? nullptr : std::make_shared<AppOpen>(*this, pending.adUnit);
        pending.callback(ad, error);
        return ad;
    }
    // The live (not yet freed) interstitial or rewarded object of a unit, newest first.
    Interstitial* InterstitialOf(const std::string& adUnit) const {
        // Constructors append, so walking backwards meets the newest first. With two live ads for
        // "A" the second is returned, and once that one is freed, the first.
        for (auto it = interstitials_.rbegin(); it != interstitials_.rend(); ++it)
            if ((*it)->adUnit() == adUnit) return *it;
        return nullptr;
    }
    Rewarded* RewardedOf(const std::string& adUnit) const {
        for (auto it = rewardeds_.rbegin(); it != rewardeds_.rend(); ++it)
            if ((*it)->adUnit() == adUnit) return *it;
        return nullptr;
    }
    // Destroy does not lower this number; only the destructor takes an ad off the list.
    std::size_t liveInterstitials() const { return interstitials_.size(); }

    // An empty `adUnit` matches every unit: after loads for "A" and "B", counting
    // "Interstitial.LoadAd" gives 2, and 1 when "A" is passed.
    int Count(std::string_view op, std::string_view adUnit = {}) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) {
            return c.op == op && (adUnit.empty() || c.adUnit == adUnit);
        }));
    }
    // Clears the log alone; pending callbacks, queued actions and live ads stay.
    void ClearCalls() { calls.clear(); }
    void RaiseAppState(AppState state) { AppStateChanged.Raise(state); }

    struct PendingAppOpen {
        std::string adUnit;
        AppOpenLoadCallback callback;
    };

    std::vector<Call> calls;
    std::deque<std::function<void()>> mainThread;
    std::deque<PendingAppOpen> appOpenLoads;
    std::function<void(const InitializationStatus&)> initComplete;
    RequestConfiguration configuration;
    ScreenOrientation appOpenOrientation = ScreenOrientation::Portrait;
    bool iosPauseOnBackground = false;

  private:
    void Record(std::string op, std::string adUnit = {}, const AdRequest& request = {}) {
        std::string detail;
        // The comma goes in only once there is text before it: "x" and "y" become "x,y", and no
        // keywords leave the detail empty.
        for (const std::string& k : request.keywords) detail += (detail.empty() ? "" : ",") + k;
        calls.push_back(Call{std::move(op), std::move(adUnit), std::move(detail)});
    }

    // Not owned: the pointers belong to whoever holds the ads, and each destructor erases its own
    // entry, keeping the rest in creation order.
    std::vector<Interstitial*> interstitials_;
    std::vector<Rewarded*> rewardeds_;
};

}  // namespace services::ads::mobile
