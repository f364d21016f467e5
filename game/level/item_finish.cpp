/*
 * Turns the player's contact with the gate, whether solid or through a trigger, into the win of
 * the course; both callbacks lead to the same guarded path.
 */
#include "game/level/item_finish.h"

#include "game/base/tags.h"
#include "game/level/level_events.h"

namespace game::level {

using frame::Tags;

void Item_Finish::OnCollisionEnter(const engine::scene::Collision& collision) {
    if (collision.other) Reach(*collision.other);
}

void Item_Finish::OnTriggerEnter(engine::scene::Object& other) {
    Reach(other);
}

void Item_Finish::Reach(engine::scene::Object& other) {
    if (_isReached || !other.CompareTag(Tags::Player)) return;
    // Set before the signals go out, so a contact reported while a handler runs is already
    // ignored.
    _isReached = true;
    if (auto* events = LevelEvents::Existing()) {
        // Won goes first because the win is stored at it; Finished then brings the end screens.
        events->Won.Raise();
        events->Finished.Raise();
    }
}

}  // namespace game::level
