/*
 * Defines three preset sky looks and decides which one a world shows. Each preset starts from the
 * SkyLook defaults and overrides the colours, sun, light and fog; a strength it leaves out, such
 * as the stars at sunrise, stays at its default of 0, which switches that effect off. SharedSky
 * keeps one immutable copy of each preset, SetSceneSky stores a look on a SkyBox of the active
 * scene, and SceneSky reads one back, with a fallback when none is set.
 */
#include "engine/render/sky.h"

#include "engine/scene/world.h"

namespace engine::render {

SkyLook SkyLook::Sunrise() {
    SkyLook s;
    s.name = "Sunrise";
    s.zenith = {0.30f, 0.58f, 0.96f};
    s.horizon = {1.0f, 0.80f, 0.62f};
    s.ground = {0.74f, 0.78f, 0.92f};
    // The sun stands behind the player's usual view (courses run along +Z), so the faces the
    // camera sees are the lit ones.
    s.towardSun = glm::normalize(glm::vec3(0.5f, 0.55f, -0.65f));
    s.sunColor = {1.0f, 0.93f, 0.70f};
    s.sunSize = 0.06f;
    s.lightColor = {0.62f, 0.55f, 0.45f};
    s.ambientSky = {0.62f, 0.66f, 0.78f};
    s.ambientGround = {0.48f, 0.44f, 0.42f};
    s.fogColor = {0.96f, 0.84f, 0.74f};
    s.fogStart = 50.0f;
    s.fogEnd = 170.0f;
    s.clouds = 0.6f;
    return s;
}

SkyLook SkyLook::Night() {
    SkyLook s;
    s.name = "Night";
    s.zenith = {0.03f, 0.05f, 0.16f};
    s.horizon = {0.16f, 0.22f, 0.42f};
    s.ground = {0.05f, 0.07f, 0.16f};
    s.towardSun = glm::normalize(glm::vec3(-0.45f, 0.6f, -0.6f));
    s.sunColor = {0.88f, 0.92f, 1.0f};
    s.sunSize = 0.05f;
    // Moonlight stays bright enough that blocks read clearly on a phone.
    s.lightColor = {0.38f, 0.42f, 0.58f};
    s.ambientSky = {0.40f, 0.45f, 0.66f};
    s.ambientGround = {0.26f, 0.26f, 0.38f};
    s.fogColor = {0.12f, 0.16f, 0.32f};
    s.fogStart = 40.0f;
    s.fogEnd = 140.0f;
    s.stars = 1.0f;
    return s;
}

SkyLook SkyLook::Lava() {
    SkyLook s;
    s.name = "Lava";
    s.zenith = {0.20f, 0.05f, 0.06f};
    s.horizon = {0.95f, 0.38f, 0.12f};
    s.ground = {0.55f, 0.12f, 0.04f};
    s.towardSun = glm::normalize(glm::vec3(0.35f, 0.45f, -0.8f));
    s.sunColor = {1.0f, 0.55f, 0.2f};
    s.sunSize = 0.09f;
    s.lightColor = {0.58f, 0.44f, 0.34f};
    s.ambientSky = {0.58f, 0.50f, 0.50f};
    s.ambientGround = {0.56f, 0.36f, 0.26f};
    s.fogColor = {0.62f, 0.22f, 0.10f};
    s.fogStart = 35.0f;
    s.fogEnd = 130.0f;
    s.embers = 1.0f;
    return s;
}

SkyPtr SharedSky(int index) {
    // Built on the first call and kept until the program ends, so repeated calls share the same
    // objects.
    static const SkyPtr skies[3] = {std::make_shared<const SkyLook>(SkyLook::Sunrise()),
                                    std::make_shared<const SkyLook>(SkyLook::Night()),
                                    std::make_shared<const SkyLook>(SkyLook::Lava())};
    // An index outside 0..2, such as -1 or 3, gives Sunrise instead of reading past the array.
    return skies[index >= 0 && index < 3 ? index : 0];
}

void SetSceneSky(scene::World& world, SkyPtr look) {
    SkyBox* sky = nullptr;
    // The world can hold boxes of other scenes too; comparing scene addresses leaves their looks
    // alone.
    for (SkyBox* s : world.FindObjectsOfType<SkyBox>(true))
        if (&s->object().scene() == &world.activeScene()) {
            sky = s;
            break;
        }
    if (!sky) sky = world.CreateObject("SkyBox")->AddBehaviour<SkyBox>();
    sky->look = std::move(look);
}

// A SkyBox whose look is still null is passed over, not taken as the answer, so the search goes on
// to the next box before falling back to Sunrise.
SkyPtr SceneSky(const scene::World& world) {
    for (const SkyBox* s : world.FindObjectsOfType<SkyBox>())
        if (s->look) return s->look;
    return SharedSky(0);
}

}  // namespace engine::render
