/*
 * Links the skin and pet shops to the menu buttons, the ad manager and the money panel. Every
 * subscription goes into the connections the caller passes in, so they last as long as that set.
 * The screens are searched for among inactive objects too, because a popup may be closed while the
 * scene is built.
 */
#include "content/scenes/shop_wiring.h"

#include "content/scenes/scene_wiring.h"
#include "engine/scene/world.h"
#include "game/flow/menu_manager.h"
#include "game/progression/popup_animal.h"
#include "game/progression/popup_skin.h"
#include "game/progression/popup_skin_claim.h"
#include "game/progression/popup_skin_watchs.h"

namespace content::scenes {

using namespace game::progression;

void WireShopMenu(engine::scene::World& world, engine::core::Connections& wiring) {
    if (auto* menu = world.FindObjectOfType<game::frame::MenuManager>(true)) {
        // The popup is looked up on the click, not captured here, so a missing shop makes the
        // button do nothing.
        wiring += menu->SkinClicked.Subscribe([] {
            if (auto* popupSkin = PopupSkin::Instance()) popupSkin->Show();
        });
        wiring += menu->AnimalClicked.Subscribe([] {
            if (auto* popupAnimal = PopupAnimal::Instance()) popupAnimal->Show();
        });
    }
    for (auto* skins : world.FindObjectsOfType<PopupSkin>(true)) WireAds(skins->Ads, wiring);
    for (auto* pets : world.FindObjectsOfType<PopupAnimal>(true)) WireAds(pets->Ads, wiring);
    // The menu wiring already includes the money wiring. Calling both for one scene would run
    // ShowMoney twice per change.
    WireShopMoney(world, wiring);
}

void WireShopMoney(engine::scene::World& world, engine::core::Connections& wiring) {
    for (auto* skins : world.FindObjectsOfType<PopupSkin>(true))
        wiring += skins->MoneyChanged.Subscribe(&ShowMoney);
    for (auto* pets : world.FindObjectsOfType<PopupAnimal>(true))
        wiring += pets->MoneyChanged.Subscribe(&ShowMoney);
}

void WireShopCourseEnd(engine::scene::World& world, engine::core::Connections& wiring) {
    for (auto* claim : world.FindObjectsOfType<PopupSkinClaim>(true)) WireAds(claim->Ads, wiring);
    for (auto* offer : world.FindObjectsOfType<PopupSkinWatchs>(true)) WireAds(offer->Ads, wiring);
}

}  // namespace content::scenes
