/*
 * Routes Get to the installed SDK or else to one desktop instance, which keeps its state while
 * another is installed.
 */
#include "services/social/social_sdk.h"

#include <utility>

#include "services/social/desktop_social_sdk.h"

namespace services::social {

namespace {
SocialSdk* gInstalled = nullptr;
}

SocialSdk& SocialSdk::Get() {
    static DesktopSocialSdk desktop;
    return gInstalled ? *gInstalled : desktop;
}

SocialSdk* SocialSdk::Install(SocialSdk* sdk) {
    return std::exchange(gInstalled, sdk);
}

}  // namespace services::social
