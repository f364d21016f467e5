#pragma once
#include "services/messaging/messaging_sdk.h"

namespace services::messaging {

// Push messaging for tests: counts listeners; the test raises messages and tokens itself.
class RecordingMessaging final : public MessagingSdk {
  public:
    dispatch::Connection OnMessageReceived(std::function<void(const Message&)> listener) override {
        return messages.Subscribe(std::move(listener));
    }
    dispatch::Connection OnTokenReceived(std::function<void(const std::string&)> listener) override {
        return tokens.Subscribe(std::move(listener));
    }

    dispatch::Signal<const Message&> messages;
    dispatch::Signal<const std::string&> tokens;
};

}  // namespace services::messaging
