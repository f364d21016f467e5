/*
 * Keeps one named timer per enabled period, so a wait left from an earlier use cannot despawn the
 * reused object.
 */
#include "game/level/explosion.h"

#include "game/base/pool_utils.h"

namespace game::level {

void Explosion::OnEnable() {
    StopCoroutine("ReturnLater");
    StartCoroutine(ReturnLater(), "ReturnLater");
}

void Explosion::OnDisable() {
    StopCoroutine("ReturnLater");
}

frame::Routine Explosion::ReturnLater() {
    co_await engine::routine::WaitSeconds(TimeDestroy);
    frame::PoolUtils::Despawn(object());
}

}  // namespace game::level
