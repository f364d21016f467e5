#include "game/level/item_tutorial_trigger.h"

#include "game/level/level_seams.h"
#include "game/level/tags.h"

namespace game::level {

void Item_Tutorial_Trigger::OnTriggerEnter(engine::scene::Object& other) {
    if (other.CompareTag(Tags::Player)) LevelSeams::Call(LevelSeams::ShowTutorial, Id);
}

}  // namespace game::level
