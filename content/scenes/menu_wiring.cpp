#include "content/scenes/scene_wiring.h"
#include "content/scenes/shop_wiring.h"
#include "engine/scene/world.h"
#include "game/ads/ads_inter_content.h"
#include "game/flow/menu_manager.h"
#include "game/sound/sound_utils.h"
#include "game/ui/popup_reward_start.h"
#include "game/ui/popup_settings.h"
#include "game/ui/setting_language.h"
#include "game/ui/ui_button_start.h"

namespace content::scenes {

// The menu: its music and opening interstitial, its buttons' popups, and the start button's
// and gift's ad placements.
void WireMenuScene(engine::scene::World& world) {
    engine::core::Connections& wiring = AddSceneWiring(world);
    using game::ads::AdsInterContent;
    if (auto* menu = world.FindObjectOfType<game::frame::MenuManager>(true)) {
        wiring += menu->Opened.Subscribe(&game::sound::SoundUtils::Menu);
        wiring += menu->Started.Subscribe([] {
            if (auto* ads = AdsInterContent::Existing()) ads->Show_OpenAds();
        });
        wiring += menu->SettingsClicked.Subscribe([] {
            if (auto* popupSettings = game::ui::PopupSettings::Instance()) popupSettings->Show();
        });
    }
    for (auto* start : world.FindObjectsOfType<game::ui::UI_ButtonStart>(true))
        wiring += start->Pressed.Subscribe([] {
            if (auto* ads = AdsInterContent::Existing()) ads->Show_ButtonStart();
        });
    for (auto* gift : world.FindObjectsOfType<game::ui::PopupRewardStart>(true)) WireAds(gift->Ads, wiring);
    WireBossMenu(world, wiring);
    WireShopMenu(world, wiring);
    WireSettings(world, wiring);
    // A new language builds the menu again; the settings the choice was made in come back.
    if (game::ui::SettingLanguage::ReopenSettings) {
        game::ui::SettingLanguage::ReopenSettings = false;
        if (auto* settings = world.FindObjectOfType<game::ui::PopupSettings>(true)) settings->Show();
    }
    WireProgressMenu(world, wiring);
}

}  // namespace content::scenes
