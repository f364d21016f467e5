/*
 * Copies SDL's locale array into strings of our own, so the array can be freed before returning.
 */
#include "engine/platform/locales.h"

#include <SDL.h>

namespace engine::platform {

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> out;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return out;
    // The array ends at an entry whose language is null.
    for (const SDL_Locale* l = list; l->language; ++l) {
        std::string tag = l->language;
        if (l->country) tag += std::string("-") + l->country;
        out.push_back(tag);
    }
    SDL_free(list);
    return out;
}

}  // namespace engine::platform
