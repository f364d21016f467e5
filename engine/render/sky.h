#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace engine::scene {
class World;
}

namespace engine::render {

// A sky and the light it casts: gradient, sun or moon, stars or embers, the sun's light,
// ambient light from above and below, and the distance fog that fades far blocks into the
// horizon. A scene's sky decides its whole mood.
struct SkyLook {
    std::string name;
    glm::vec3 zenith{0.35f, 0.62f, 0.95f};
    glm::vec3 horizon{0.85f, 0.92f, 1.0f};
    glm::vec3 ground{0.55f, 0.68f, 0.85f};
    glm::vec3 towardSun{0.4f, 0.8f, -0.45f};  // unit vector pointing at the sun
    glm::vec3 sunColor{1.0f, 0.95f, 0.8f};
    float sunSize = 0.04f;  // angular radius (radians) of the disc
    glm::vec3 lightColor{0.62f, 0.6f, 0.55f};
    glm::vec3 ambientSky{0.58f, 0.62f, 0.7f};
    glm::vec3 ambientGround{0.42f, 0.4f, 0.38f};
    glm::vec3 fogColor{0.85f, 0.92f, 1.0f};
    float fogStart = 45.0f;
    float fogEnd = 160.0f;
    float stars = 0.0f;   // 0..1
    float embers = 0.0f;  // 0..1, glowing specks rising from below
    float clouds = 0.0f;  // 0..1

    static SkyLook Sunrise();
    static SkyLook Night();
    static SkyLook Lava();
};

using SkyPtr = std::shared_ptr<const SkyLook>;

// The three looks, shared (index = Sunrise 0, Night 1, Lava 2).
SkyPtr SharedSky(int index);

// The sky of the scene it belongs to; the renderer uses the first one it finds, the
// Sunrise look when there is none.
class SkyBox : public scene::Behaviour {
  public:
    SkyPtr look;
};

// Sets the sky of the active scene (creating its "SkyBox" object when needed).
void SetSceneSky(scene::World& world, SkyPtr look);
// The sky the renderer would draw now.
SkyPtr SceneSky(const scene::World& world);

}  // namespace engine::render
