#pragma once
#include "services/messaging/messaging_sdk.h"

namespace services::messaging {

// Push messaging for tests: counts listeners; the test raises messages and tokens itself.
class RecordingMessaging final : public MessagingSdk {
  public:
    engine::core::Connection OnMessageReceived(std::function<void(const Message&)> listener) override {
        return messages.Subscribe(std::move(listener));
    }
    engine::core::Connection OnTokenReceived(std::function<void(const std::string&)> listener) override {
        return tokens.Subscribe(std::move(listener));
    }

    engine::core::Signal<const Message&> messages;
    engine::core::Signal<const std::string&> tokens;
};

}  // namespace services::messaging
