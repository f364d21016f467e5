/*
 * On the player's touch, reports the block to its subscribers, then shows the pickup effect, hides
 * the block and plays the coin sound.
 */
#include "game/level/item_tnt.h"

#include "game/base/pool_utils.h"
#include "game/base/tags.h"
#include "game/sound/sound_utils.h"

namespace game::level {

using frame::Tags;

void Item_Tnt::OnTriggerEnter(engine::scene::Object& other) {
    // The block deactivates itself below, so a later entry fails here and is not counted again.
    if (!other.CompareTag(Tags::Player) || !object().activeSelf()) return;
    ClaimCallback.Raise();
    frame::PoolUtils::Spawn("vfx_coin", transform().position(), glm::quat(1, 0, 0, 0));
    SetActive(false);
    sound::SoundUtils::CoinCollect();
}

}  // namespace game::level
