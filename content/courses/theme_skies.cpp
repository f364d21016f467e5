#include "content/courses/theme_skies.h"

#include <algorithm>
#include <map>
#include <string>

namespace content::courses {

namespace {

using engine::render::SkyLook;

// Each theme changes only what makes it read differently from its neighbours; the rest
// (sun direction, stars, embers) stays the base sky's, so the sky-mode button still means
// the same thing everywhere. Block colours were picked against these fogs: the far blocks
// of a course fade into the fog colour, so a fog close to the blocks' own colour washes
// the course out.
SkyLook Tinted(std::string_view theme, SkyLook s) {
    s.name += std::string(" ") + std::string(theme);
    if (theme == "timber") {
        // Late afternoon over woods: warm gold light, a green-grey haze.
        s.zenith = {0.36f, 0.56f, 0.86f};
        s.horizon = {0.98f, 0.86f, 0.56f};
        s.ground = {0.55f, 0.66f, 0.52f};
        s.sunColor = {1.0f, 0.86f, 0.52f};
        s.lightColor = {0.68f, 0.56f, 0.38f};
        s.fogColor = {0.82f, 0.84f, 0.66f};
        s.clouds = 0.8f;
    } else if (theme == "dunes") {
        // A desert noon: a deep blue sky and a hard white sun over pale sand, so the sand
        // stands out against the sky instead of melting into it.
        s.zenith = {0.08f, 0.28f, 0.78f};
        s.horizon = {0.46f, 0.66f, 0.94f};
        s.ground = {0.78f, 0.62f, 0.42f};
        s.towardSun = glm::normalize(glm::vec3(0.3f, 0.85f, -0.4f));
        s.sunColor = {1.0f, 0.98f, 0.9f};
        s.lightColor = {0.72f, 0.64f, 0.5f};
        s.ambientSky = {0.5f, 0.58f, 0.78f};
        s.fogColor = {0.62f, 0.72f, 0.9f};
        s.fogStart = 60.0f;
        s.fogEnd = 190.0f;
        s.clouds = 0.15f;
    } else if (theme == "towers") {
        // A misty grey-blue morning among stone: nearer fog, cool light.
        s.zenith = {0.32f, 0.42f, 0.6f};
        s.horizon = {0.72f, 0.76f, 0.82f};
        s.ground = {0.46f, 0.5f, 0.58f};
        s.sunColor = {0.96f, 0.94f, 0.86f};
        s.lightColor = {0.56f, 0.56f, 0.56f};
        s.ambientSky = {0.6f, 0.64f, 0.72f};
        s.fogColor = {0.7f, 0.74f, 0.8f};
        s.fogStart = 30.0f;
        s.fogEnd = 130.0f;
        s.clouds = 0.9f;
    } else if (theme == "frost") {
        // A clear winter sky: icy cyan, bright cold light, white haze.
        s.zenith = {0.38f, 0.66f, 0.92f};
        s.horizon = {0.86f, 0.95f, 1.0f};
        s.ground = {0.9f, 0.95f, 1.0f};
        s.sunColor = {0.95f, 0.98f, 1.0f};
        s.lightColor = {0.58f, 0.62f, 0.68f};
        s.ambientSky = {0.64f, 0.72f, 0.84f};
        s.ambientGround = {0.5f, 0.54f, 0.6f};
        s.fogColor = {0.8f, 0.9f, 0.98f};
        s.clouds = 0.4f;
    } else if (theme == "heights") {
        // Far above a sea of cloud: a deep zenith, a white floor, fog kept far so the drop
        // below reads as height.
        s.zenith = {0.14f, 0.34f, 0.82f};
        s.horizon = {0.78f, 0.88f, 1.0f};
        s.ground = {0.96f, 0.97f, 1.0f};
        s.sunColor = {1.0f, 0.95f, 0.78f};
        s.lightColor = {0.66f, 0.6f, 0.5f};
        s.fogColor = {0.86f, 0.92f, 1.0f};
        s.fogStart = 70.0f;
        s.fogEnd = 230.0f;
        s.clouds = 1.0f;
    } else if (theme == "mixed") {
        // Dusk: rose horizon under a violet sky.
        s.zenith = {0.3f, 0.26f, 0.6f};
        s.horizon = {0.98f, 0.6f, 0.62f};
        s.ground = {0.5f, 0.4f, 0.6f};
        s.sunColor = {1.0f, 0.7f, 0.6f};
        s.lightColor = {0.64f, 0.52f, 0.5f};
        s.ambientSky = {0.6f, 0.56f, 0.74f};
        s.fogColor = {0.8f, 0.58f, 0.66f};
        s.clouds = 0.7f;
    } else if (theme == "night") {
        // The night itself, a little darker at the horizon, so the light blocks of the
        // route are what the eye finds first.
        s.horizon = {0.1f, 0.14f, 0.3f};
        s.fogColor = {0.06f, 0.08f, 0.18f};
        s.fogStart = 30.0f;
        s.fogEnd = 110.0f;
    } else if (theme == "dark") {
        // A violet storm night over dark stone, with a dim red moon.
        s.zenith = {0.08f, 0.03f, 0.14f};
        s.horizon = {0.34f, 0.14f, 0.36f};
        s.ground = {0.1f, 0.04f, 0.12f};
        s.sunColor = {1.0f, 0.5f, 0.45f};
        s.sunSize = 0.07f;
        s.lightColor = {0.5f, 0.36f, 0.5f};
        s.ambientSky = {0.5f, 0.4f, 0.62f};
        s.ambientGround = {0.3f, 0.22f, 0.34f};
        s.fogColor = {0.22f, 0.1f, 0.26f};
        s.stars = 0.5f;
    } else if (theme == "finale") {
        // A crimson and gold sunset for the last courses.
        s.zenith = {0.36f, 0.12f, 0.3f};
        s.horizon = {1.0f, 0.62f, 0.2f};
        s.ground = {0.62f, 0.28f, 0.2f};
        s.sunColor = {1.0f, 0.74f, 0.3f};
        s.sunSize = 0.1f;
        s.lightColor = {0.7f, 0.5f, 0.34f};
        s.ambientSky = {0.62f, 0.5f, 0.56f};
        s.fogColor = {0.86f, 0.44f, 0.28f};
        s.embers = 0.4f;
        s.clouds = 0.5f;
    } else if (theme == "magma") {
        // The lava sky, with the fog a deeper red so the metal and the lava sea stand apart.
        s.fogColor = {0.46f, 0.12f, 0.06f};
        s.fogStart = 30.0f;
        s.fogEnd = 120.0f;
    }
    // "hills" is the plain base sky.
    return s;
}

SkyLook Base(Sky base) {
    switch (base) {
        case Sky::Night:
            return SkyLook::Night();
        case Sky::Lava:
            return SkyLook::Lava();
        case Sky::Sunrise:
            break;
    }
    return SkyLook::Sunrise();
}

SkyLook Blend(const SkyLook& a, const SkyLook& b, float t) {
    SkyLook s = a;
    s.zenith = glm::mix(a.zenith, b.zenith, t);
    s.horizon = glm::mix(a.horizon, b.horizon, t);
    s.ground = glm::mix(a.ground, b.ground, t);
    s.sunColor = glm::mix(a.sunColor, b.sunColor, t);
    s.sunSize = glm::mix(a.sunSize, b.sunSize, t);
    s.lightColor = glm::mix(a.lightColor, b.lightColor, t);
    s.ambientSky = glm::mix(a.ambientSky, b.ambientSky, t);
    s.ambientGround = glm::mix(a.ambientGround, b.ambientGround, t);
    s.fogColor = glm::mix(a.fogColor, b.fogColor, t);
    s.fogStart = glm::mix(a.fogStart, b.fogStart, t);
    s.fogEnd = glm::mix(a.fogEnd, b.fogEnd, t);
    s.clouds = glm::mix(a.clouds, b.clouds, t);
    s.stars = glm::mix(a.stars, b.stars, t);
    // The sun or moon stands where the time of day puts it.
    s.towardSun = t < 0.5f ? a.towardSun : b.towardSun;
    return s;
}

SkyLook OtherTime(std::string_view theme, Sky base) {
    const SkyLook own = theme.empty() || theme == "hills" ? Base(base) : Tinted(theme, Base(base));
    SkyLook s;
    switch (base) {
        case Sky::Sunrise:
            // Most of the way to night: enough of the theme's hue left to tell the themes apart.
            s = Blend(own, SkyLook::Night(), 0.8f);
            s.stars = 1.0f;
            s.name = own.name + " at night";
            break;
        case Sky::Night:
            s = Blend(own, SkyLook::Sunrise(), 0.75f);
            s.stars = 0.0f;
            s.name = own.name + " at dawn";
            break;
        case Sky::Lava:
            // The glow of the lava below stays; the sky above it goes dark and starry.
            s = Blend(own, SkyLook::Night(), 0.65f);
            s.horizon = own.horizon * 0.7f;
            s.embers = std::max(own.embers, 0.6f);
            s.stars = 0.6f;
            s.name = own.name + " at night";
            break;
    }
    return s;
}

}  // namespace

engine::render::SkyPtr ThemeOtherSky(std::string_view theme, Sky base) {
    static std::map<std::pair<std::string, int>, engine::render::SkyPtr> cache;
    const auto key = std::make_pair(std::string(theme), static_cast<int>(base));
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, std::make_shared<const SkyLook>(OtherTime(theme, base))).first;
    return it->second;
}

engine::render::SkyPtr ThemeSky(std::string_view theme, Sky base) {
    if (theme.empty() || theme == "hills") return engine::render::SharedSky(static_cast<int>(base));
    // Built once per theme and base; courses of one theme share the look.
    static std::map<std::pair<std::string, int>, engine::render::SkyPtr> cache;
    const auto key = std::make_pair(std::string(theme), static_cast<int>(base));
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, std::make_shared<const SkyLook>(Tinted(theme, Base(base)))).first;
    return it->second;
}

}  // namespace content::courses
