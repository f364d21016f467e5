/*
 * Passes its panel id to the course events when the player enters; it keeps no state, and without
 * a LevelEvents object the entry has no effect.
 */
#include "game/level/item_tutorial_trigger.h"

#include "game/base/tags.h"
#include "game/level/level_events.h"

namespace game::level {

using frame::Tags;

void Item_Tutorial_Trigger::OnTriggerEnter(engine::scene::Object& other) {
    if (!other.CompareTag(Tags::Player)) return;
    if (auto* events = LevelEvents::Existing()) events->TutorialEntered.Raise(Id);
}

}  // namespace game::level
