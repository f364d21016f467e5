/*
 * Raises PlayerKilled with `Cause` when an object tagged as the player collides with it, and does
 * nothing if no LevelEvents exists. Only the renderer is disabled on waking.
 */
#include "game/level/item_area_death.h"

#include "game/base/tags.h"
#include "game/level/level_events.h"

namespace game::level {

using frame::Tags;

void Item_AreaDeath::Awake() {
    MonoBase::Awake();
    if (auto* mesh = Mesh.Get()) mesh->SetEnabled(false);
}

void Item_AreaDeath::OnCollisionEnter(const engine::scene::Collision& collision) {
    if (!collision.other || !collision.other->CompareTag(Tags::Player)) return;
    if (auto* events = LevelEvents::Existing()) events->PlayerKilled.Raise(Cause);
}

}  // namespace game::level
