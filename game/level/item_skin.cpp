/*
 * Hides the skin at creation once its course lies below the player's highest level; on the
 * player's touch, reports its id, hides it and shows the pickup effect.
 */
#include "game/level/item_skin.h"

#include <glm/gtc/quaternion.hpp>

#include "game/base/pool_utils.h"
#include "game/base/tags.h"
#include "game/level/level_events.h"
#include "game/save/game_models.h"
#include "game/sound/sound_utils.h"

namespace game::level {

using frame::Tags;

void Item_Skin::Awake() {
    MonoBase::Awake();
    // With MaxLevel 5, a skin of course 4 is hidden, while one of course 5 or 6 stays.
    if (CurrentLevel < frame::GameModels::GetData().MaxLevel) SetActive(false);
}

void Item_Skin::OnTriggerEnter(engine::scene::Object& other) {
    // Pickup deactivates the object, so the activeSelf test drops a further entry reported in the
    // same step.
    if (!other.CompareTag(Tags::Player) || !object().activeSelf()) return;
    if (auto* events = LevelEvents::Existing()) events->SkinClaimed.Raise(SkinId);
    const glm::vec3 at = transform().position();
    SetActive(false);
    sound::SoundUtils::Equip();
    // The quarter turn about X brings the effect's local +Z round to world up.
    frame::PoolUtils::Spawn("vfx_claim_skin", at, glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
}

}  // namespace game::level
