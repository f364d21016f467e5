/*
 * Turns a block with a routine that steps stored Euler angles; Stop only makes it skip steps, and
 * each enabling sets it playing again.
 */
#include "game/level/rotate_item.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/object.h"

namespace game::level {

void RotateItem::Awake() {
    _isPlay = true;
    trans = &transform();
    rotation = glm::degrees(glm::eulerAngles(trans->localRotation()));
}

void RotateItem::OnEnable() {
    _isPlay = true;
    // The routine died with the last deactivation, so each enabling starts exactly one.
    engine::routine::Scheduler::Get().Start(*this, Turn(), "Turn");
}

void RotateItem::Play(const glm::quat& q) {
    _isPlay = true;
    rotation = glm::degrees(glm::eulerAngles(q));
    trans->SetLocalRotation(q);
}

engine::routine::Routine RotateItem::Turn() {
    for (;;) {
        co_await engine::routine::WaitSeconds(kStep);
        if (!_isPlay) continue;
        // The angles are kept in degrees and not read back from the transform: with speed 1, 90
        // becomes 89, then 88.
        rotation[static_cast<int>(axis)] -= speed;
        trans->SetLocalEulerAngles(rotation);
    }
}

}  // namespace game::level
