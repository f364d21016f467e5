#pragma once
#include <chrono>
#include <vector>

#include "services/social/social_sdk.h"

// The desktop stand-in for the phone's social SDK. It initialises at once and keeps the
// activation reports it receives (with their wall-clock times), writing one log line each.
// There is no network here: nothing leaves the machine.
namespace services::social {

class DesktopSocialSdk final : public SocialSdk {
  public:
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;

    const std::vector<std::chrono::system_clock::time_point>& activations() const { return activations_; }

  private:
    bool initialized_ = false;
    std::vector<std::chrono::system_clock::time_point> activations_;
};

}  // namespace services::social
