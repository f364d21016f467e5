/*
 * Lets the first Awake of the process, marked by the static IsInit, keep its object and activate
 * the social SDK.
 */
#include "game/flow/zarn_execute.h"

#include "engine/scene/world.h"
#include "services/social/social_sdk.h"

namespace game::frame {

void ZarnExecute::Awake() {
    MonoBase::Awake();
    if (IsInit) return;
    IsInit = true;
    object().world().DontDestroyOnLoad(&object());
    auto& social = services::social::SocialSdk::Get();
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // Activation has to follow initialisation, so it waits for the callback.
        social.Init([] { services::social::SocialSdk::Get().ActivateApp(); });
    }
}

}  // namespace game::frame
