#pragma once
#include <cstdint>
#include <memory>

#include "services/dispatch/main_queue.h"
#include "services/messaging/messaging_sdk.h"

namespace services::messaging {

// Push messaging on desktop: there is no push server, so no message ever arrives; the first
// token listener registers the device and receives a local token on the next frame.
class DesktopMessaging final : public MessagingSdk {
  public:
    DesktopMessaging(dispatch::MainQueue& queue, std::uint64_t seed);
    ~DesktopMessaging() override;

    engine::core::Connection OnMessageReceived(std::function<void(const Message&)> listener) override;
    engine::core::Connection OnTokenReceived(std::function<void(const std::string&)> listener) override;

    const std::string& token() const { return token_; }

  private:
    dispatch::MainQueue& queue_;
    engine::core::Signal<const Message&> messages_;
    engine::core::Signal<const std::string&> tokens_;
    std::string token_;
    bool registered_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services::messaging
