/*
 * Runs an endless coroutine that adds one to TotalTime after each one-second wait.
 */
#include "game/flow/game_handle.h"

namespace game::frame {

void GameHandle::Start() {
    StartCoroutine(Count(), "Count");
}

Routine GameHandle::Count() {
    for (;;) {
        co_await engine::routine::WaitSeconds(1.0);
        ++TotalTime;
    }
}

}  // namespace game::frame
