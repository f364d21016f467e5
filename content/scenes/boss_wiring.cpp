#include "content/scenes/scene_wiring.h"
#include "engine/scene/world.h"
#include "game/modes/ui_button_elder_dragon.h"

namespace content::scenes {

// The menu's gate to the boss course explains itself while shut, and has its interstitial.
// (The boss course's own end is the course end's, WireCourseEnd and WireBoss.)
void WireBossMenu(engine::scene::World& world, engine::core::Connections& wiring) {
    for (auto* gate : world.FindObjectsOfType<game::modes::UI_ButtonElderDragon>(true)) {
        WireAds(gate->Ads, wiring);
        wiring += gate->Locked.Subscribe(&ShowMessage);
    }
}

}  // namespace content::scenes
