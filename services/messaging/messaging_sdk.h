#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/signal.h"

namespace services::messaging {

struct Message {
    std::string from;
    std::string messageId;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
};

// The push-messaging service as the game uses it: listening is all it asks. Listeners are
// called on the main thread; a subscription ends with its Connection.
class MessagingSdk {
  public:
    virtual ~MessagingSdk() = default;
    [[nodiscard]] virtual engine::core::Connection OnMessageReceived(
        std::function<void(const Message&)> listener) = 0;
    // Listening for the token registers the device; the token then arrives once.
    [[nodiscard]] virtual engine::core::Connection OnTokenReceived(
        std::function<void(const std::string&)> listener) = 0;
};

}  // namespace services::messaging
