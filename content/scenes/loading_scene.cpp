/*
 * Builds the loading scene: a title card with a tip, whose bar is handed to the LoadingManager as
 * its ProgressBar, and then the pools and the sound manager.
 */
#include "content/scenes/loading_scene.h"

#include "content/scenes/scene_kit.h"
#include "content/scenes/title_card.h"
#include "engine/scene/world.h"
#include "game/flow/loading_manager.h"
#include "game/sound/add_sound_manager.h"

namespace content::scenes {

void BuildLoadingScene(engine::scene::World& world) {
    const TitleCard card = BuildTitleCard(world, LoadingTip());
    world.CreateObject("LoadingManager")->AddBehaviour<game::frame::LoadingManager>()->ProgressBar = card.bar;
    AddPools(world);
    game::sound::AddSoundManager(world);
}

}  // namespace content::scenes
