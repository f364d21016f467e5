/*
 * Derives a token from the seed once, then raises it through the main queue after the first token
 * listener subscribes.
 */
#include "services/messaging/desktop_messaging.h"

#include <cstdio>
#include <random>

namespace services::messaging {

DesktopMessaging::DesktopMessaging(dispatch::MainQueue& queue, std::uint64_t seed) : queue_(queue) {
    std::mt19937_64 random(seed ^ 0x70c3'e9u);
    char text[32];
    // The 8-character prefix, 16 hex digits and the terminator take 25 of the 32 bytes.
    std::snprintf(text, sizeof text, "desktop-%016llx", static_cast<unsigned long long>(random()));
    token_ = text;
}

DesktopMessaging::~DesktopMessaging() {
    *alive_ = false;
}

engine::core::Connection DesktopMessaging::OnMessageReceived(std::function<void(const Message&)> listener) {
    return messages_.Subscribe(std::move(listener));
}

engine::core::Connection DesktopMessaging::OnTokenReceived(std::function<void(const std::string&)> listener) {
    engine::core::Connection connection = tokens_.Subscribe(std::move(listener));
    if (!registered_) {
        registered_ = true;
        // The queue may outlive this object, so the task checks the weak pointer before it touches
        // tokens_.
        queue_.Post([this, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) tokens_.Raise(token_);
        });
    }
    return connection;
}

}  // namespace services::messaging
