/*
 * Waits kWaitSeconds in a coroutine begun in Start, then asks the world for the game scene.
 */
#include "game/frame/loading_manager.h"

#include "engine/scene/world.h"
#include "game/frame/constants.h"

namespace game::frame {

void LoadingManager::Start() { StartCoroutine(WaitThenLoad(), "WaitThenLoad"); }

Routine LoadingManager::WaitThenLoad() {
    co_await engine::routine::WaitSeconds(kWaitSeconds);
    engine::scene::World::Get().LoadScene(Constants::GameScene);
}

}  // namespace game::frame
