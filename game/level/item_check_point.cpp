/*
 * Reports each player contact as a reached checkpoint and plays the effect, floating text and
 * sound once. The `_isActive` flag separates the two: it is set on the first touch and not cleared
 * here.
 */
#include "game/level/item_check_point.h"

#include "engine/tween/tweener.h"
#include "game/base/pool_utils.h"
#include "game/base/tags.h"
#include "game/i18n/localization.h"
#include "game/level/level_events.h"
#include "game/sound/sound_utils.h"

namespace game::level {

using frame::Tags;

void Item_CheckPoint::OnCollisionEnter(const engine::scene::Collision& collision) {
    if (!collision.other || !collision.other->CompareTag(Tags::Player)) return;
    engine::scene::Object* point = Point.Get();
    // Without a `Point` nothing is reported, yet the first-touch effects below still run.
    if (auto* events = LevelEvents::Existing(); point && events)
        events->CheckPointReached.Raise(point->transform());
    if (!_isActive) FirstTouch();
}

void Item_CheckPoint::FirstTouch() {
    _isActive = true;
    if (engine::scene::Object* effect = Effect.Get()) {
        effect->SetActive(true);
        glm::vec3 to = effect->transform().localPosition();
        to.y = kEffectHeight;
        // The tween ends later, so it holds a handle and looks the effect up again in case it is
        // gone by then.
        engine::scene::ObjectHandle handle = effect;
        engine::tween::LocalMove(*effect, to, kEffectSeconds).OnComplete([handle] {
            if (engine::scene::Object* e = handle.Get()) e->SetActive(false);
        });
    }
    // The text's target falls back to the checkpoint's own position when `Point` is unset.
    const glm::vec3 at = Point ? Point->transform().position() : transform().position();
    if (engine::scene::Object* text =
            frame::PoolUtils::Spawn("FloatText", transform().position(), glm::quat(1, 0, 0, 0)))
        if (auto* events = LevelEvents::Existing())
            events->FloatTextSpawned.Raise(*text, at, i18n::Tr(kMessage), kTextScale);
    sound::SoundUtils::CheckPoint();
}

}  // namespace game::level
