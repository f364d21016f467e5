/*
 * Stores callbacks in global hooks so that other code can open the shop popups without touching
 * their classes. The lambdas capture nothing and look the popup up at call time, so no hook holds
 * a pointer into a scene.
 */
#include "content/scenes/shop_hooks_setup.h"

#include "game/frame/game_hooks.h"
#include "game/progression/popup_animal.h"
#include "game/progression/popup_skin.h"
#include "game/progression/popup_skin_claim.h"
#include "game/progression/popup_skin_watchs.h"
#include "game/ui/loop_seams.h"

namespace content::scenes {

void InstallShopHooks() {
    using namespace game::progression;
    auto& hooks = game::frame::GameHooks::Get();
    hooks.showPopupSkin = [] { PopupSkin::Instance()->Show(); };
    hooks.showPopupAnimal = [] { PopupAnimal::Instance()->Show(); };
    // The course-end offers exist only where the scene placed them.
    game::ui::LoopSeams::ShowPopupSkinClaim = [] {
        PopupSkinClaim* claim = PopupSkinClaim::Existing();
        if (!claim) return false;
        claim->Show();
        return true;
    };
    // False covers both cases: no popup placed, or Offer() declined.
    game::ui::LoopSeams::ShowPopupSkinWatchs = [] {
        PopupSkinWatchs* offer = PopupSkinWatchs::Existing();
        return offer && offer->Offer();
    };
}

}  // namespace content::scenes
