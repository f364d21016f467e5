#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine::scene {
class Object;
class World;
}  // namespace engine::scene

// Small authoring helpers shared by the scene builders.
namespace content::scenes {

engine::scene::Object* AddCamera(engine::scene::World& world, glm::vec3 position, glm::vec3 lookAt,
                                 glm::vec4 clearColor);
engine::scene::Object* AddBlock(engine::scene::World& world, const std::string& name, glm::vec3 position,
                                glm::vec3 size, glm::vec4 color, engine::scene::Object* parent = nullptr);
// A pressable block named after the operation it calls, so the driver can tap it.
engine::scene::Object* AddButton(engine::scene::World& world, const std::string& name, glm::vec3 position,
                                 glm::vec3 size, glm::vec4 color, std::function<void()> onClick);
// Makes `node` (a sized interface node) the sky's mode button: day and night pictures, the
// sunrise and night skies; it applies the stored mode as it starts.
void AddSkyModeButton(engine::scene::Object* node);
// The two pools every scene carries: "Pools" and "Pool_Sound".
void AddPools(engine::scene::World& world);
// Keyboard and pad focus for the scene's screens; `onlyOverPopups` in a course, where the same
// keys steer the player. A full-screen ad takes the focus while it is up.
// The full-screen ad while one is up, or null.
std::function<engine::scene::Object*()> AdOverlayUp(engine::scene::World& world);
void AddFocusKeys(engine::scene::World& world, bool onlyOverPopups);

}  // namespace content::scenes
