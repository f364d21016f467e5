#include "content/scenes/scene_wiring.h"
#include "engine/scene/world.h"
#include "game/frame/game_manager.h"
#include "game/modes/elder_dragon.h"
#include "game/modes/popup_elder_dragon.h"
#include "game/modes/ui_button_elder_dragon.h"
#include "game/sound/sound_manager.h"

namespace content::scenes {

// The dragon of the boss course opens the victory once it is defeated. The course is built
// when the game manager wakes, after the scene's wiring, so the dragon is looked for when
// the course starts.
void WireBoss(engine::scene::World& world, engine::core::Connections& wiring) {
    for (auto* victory : world.FindObjectsOfType<game::modes::PopupElderDragon>(true)) {
        WireAds(victory->Ads, wiring);
        wiring += victory->Opened.Subscribe([] {
            // Freezes the run's clock.
            if (auto* manager = game::frame::GameManager::Existing()) manager->StopAllCoroutines();
            if (auto* sounds = game::sound::SoundManager::Instance()) sounds->StopAllMusic();
        });
    }
    auto* manager = world.FindObjectOfType<game::frame::GameManager>(true);
    if (!manager) return;
    wiring += manager->CourseStarted.Subscribe([&wiring] {
        for (auto* dragon : engine::scene::World::Get().FindObjectsOfType<game::modes::ElderDragon>(true))
            wiring += dragon->Defeated.Subscribe([] {
                if (auto* popupElderDragon = game::modes::PopupElderDragon::Instance())
                    popupElderDragon->Show();
            });
    });
}

// The menu's gate to the boss course explains itself while shut, and has its interstitial.
void WireBossMenu(engine::scene::World& world, engine::core::Connections& wiring) {
    for (auto* gate : world.FindObjectsOfType<game::modes::UI_ButtonElderDragon>(true)) {
        WireAds(gate->Ads, wiring);
        wiring += gate->Locked.Subscribe(&ShowMessage);
    }
}

}  // namespace content::scenes
