/*
 * Declares the game scene's builder; taking World by reference needs only a forward declaration.
 */
#pragma once

namespace engine::scene {
class World;
}

namespace content::scenes {

void BuildGameScene(engine::scene::World& world);

}  // namespace content::scenes
