/*
 * Declares the menu scene's builder, which also wires the finished menu.
 */
#pragma once

namespace engine::scene {
class World;
}

namespace content::scenes {

void BuildMenuScene(engine::scene::World& world);

}  // namespace content::scenes
