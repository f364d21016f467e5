/*
 * Measures the same kWaitSeconds twice: Update sums frame times to fill the bar, while the
 * WaitThenLoad coroutine alone decides when the scene changes.
 */
#include "game/flow/loading_manager.h"

#include <algorithm>

#include "engine/core/clock.h"

#include "engine/scene/world.h"
#include "game/base/constants.h"

namespace game::frame {

void LoadingManager::Start() {
    StartCoroutine(WaitThenLoad(), "WaitThenLoad");
}

void LoadingManager::Update() {
    if (_progress >= 1.0f) return;
    _elapsed += engine::core::Clock::Get().DeltaTime();
    // Half a second into the 2-second pause this gives 0.25; min keeps a long last frame from
    // passing 1.
    _progress = static_cast<float>(std::min(1.0, _elapsed / kWaitSeconds));
    if (engine::ui::Image* bar = ProgressBar.Get()) bar->fillAmount = _progress;
}

Routine LoadingManager::WaitThenLoad() {
    co_await engine::routine::WaitSeconds(kWaitSeconds);
    // The frame sum may still be short of the full pause here, so the bar is set full by hand; at
    // 1 Update no longer touches it.
    _progress = 1.0f;
    if (engine::ui::Image* bar = ProgressBar.Get()) bar->fillAmount = 1.0f;
    engine::scene::World::Get().LoadScene(Constants::GameScene);
}

}  // namespace game::frame
