/*
 * Completes initialisation inside the Init call and keeps activations in memory, accepting them
 * even before Init.
 */
#include "services/social/desktop_social_sdk.h"

#include <string>

#include "engine/core/log.h"

namespace services::social {

void DesktopSocialSdk::Init(std::function<void()> onInitComplete) {
    // Set before the callback runs, so IsInitialized already holds there.
    initialized_ = true;
    engine::core::Log("[Social] - initialised (desktop)");
    if (onInitComplete) onInitComplete();
}

void DesktopSocialSdk::ActivateApp() {
    activations_.push_back(std::chrono::system_clock::now());
    engine::core::Log("[Social] - app activation reported (" + std::to_string(activations_.size()) + ")");
}

}  // namespace services::social
