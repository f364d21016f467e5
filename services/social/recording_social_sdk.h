#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "services/social/social_sdk.h"

namespace services::social {

// A fake for tests: records every call in order. With `completeInitAtOnce` false the init
// completion waits until CompleteInit(), as a slow SDK would.
class RecordingSocialSdk final : public SocialSdk {
  public:
    std::vector<std::string> calls;
    bool initialized = false;
    bool completeInitAtOnce = true;

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete) override {
        calls.emplace_back("Init");
        pending_ = std::move(onInitComplete);
        if (completeInitAtOnce) CompleteInit();
    }
    void ActivateApp() override { calls.emplace_back("ActivateApp"); }

    void CompleteInit() {
        initialized = true;
        if (auto done = std::exchange(pending_, nullptr)) done();
    }

  private:
    std::function<void()> pending_;
};

}  // namespace services::social
