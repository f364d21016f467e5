#include "content/scenes/game_hooks_setup.h"

#include "game/frame/game_hooks.h"
#include "game/sound/sound_utils.h"

namespace content::scenes {

void InstallGameHooks() {
    auto& hooks = game::frame::GameHooks::Get();
    hooks.soundMenu = &game::sound::SoundUtils::Menu;
    hooks.soundGamePlay = &game::sound::SoundUtils::GamePlay;
}

}  // namespace content::scenes
