#include "engine/platform/vibration.h"

#include <SDL.h>

namespace engine::platform {

void Vibrate(int milliseconds) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // Controllers opened elsewhere are reference counted; this does not leak a handle.
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (!pad) continue;
        SDL_GameControllerRumble(pad, 0x7fff, 0x7fff, static_cast<Uint32>(milliseconds));
        SDL_GameControllerClose(pad);
    }
}

}  // namespace engine::platform
