/*
 * Declares the builder that fills a given world with the loading scene.
 */
#pragma once

namespace engine::scene {
class World;
}

namespace content::scenes {

void BuildLoadingScene(engine::scene::World& world);

}  // namespace content::scenes
