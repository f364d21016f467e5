#include "game/level/item_tutorial_trigger.h"

#include "game/level/level_events.h"
#include "game/level/tags.h"

namespace game::level {

void Item_Tutorial_Trigger::OnTriggerEnter(engine::scene::Object& other) {
    if (!other.CompareTag(Tags::Player)) return;
    if (auto* events = LevelEvents::Existing()) events->TutorialEntered.Raise(Id);
}

}  // namespace game::level
