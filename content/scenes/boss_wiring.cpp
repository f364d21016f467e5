#include "content/scenes/scene_wiring.h"
#include "engine/scene/world.h"
#include "game/frame/game_manager.h"
#include "game/modes/elder_dragon.h"
#include "game/modes/popup_elder_dragon.h"

namespace content::scenes {

// The dragon of the boss course opens the victory once it is defeated. The course is built
// when the game manager wakes, after the scene's wiring, so the dragon is looked for when
// the course starts.
void WireBoss(engine::scene::World& world, engine::core::Connections& wiring) {
    auto* manager = world.FindObjectOfType<game::frame::GameManager>(true);
    if (!manager) return;
    wiring += manager->CourseStarted.Subscribe([&wiring] {
        for (auto* dragon : engine::scene::World::Get().FindObjectsOfType<game::modes::ElderDragon>(true))
            wiring += dragon->Defeated.Subscribe([] { game::modes::PopupElderDragon::Instance()->Show(); });
    });
}

}  // namespace content::scenes
