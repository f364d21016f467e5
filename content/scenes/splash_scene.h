/*
 * Declares the builder that fills a world with the splash scene.
 */
#pragma once

namespace engine::scene {
class World;
}

namespace content::scenes {

void BuildSplashScene(engine::scene::World& world);

}  // namespace content::scenes
