/*
 * Turns SDL's preferences folder into a path, copying the string before it is freed because SDL
 * allocated it.
 */
#include "engine/platform/data_dir.h"

#include <SDL.h>

namespace engine::platform {

std::filesystem::path DefaultDataDir(const char* organisation, const char* application) {
    char* path = SDL_GetPrefPath(organisation, application);
    if (!path) return std::filesystem::current_path();
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

}  // namespace engine::platform
