#pragma once
#include <glm/glm.hpp>

namespace engine::scene {
class Object;
class World;
}  // namespace engine::scene

namespace content::scenes {

// The player object of the game scene with both rigs, its callback hub and attack, and the
// on-screen controls (D-pad, joystick, jump button, look area, camera-distance button) for
// the phone scheme. The input scheme comes from the command line.
engine::scene::Object* BuildPlayer(engine::scene::World& world, glm::vec3 start, float yawDegrees);

}  // namespace content::scenes
