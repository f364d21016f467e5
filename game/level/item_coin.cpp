/*
 * Pays out a pickup through GoldCollected, then plays the effects that fit its type. The whole
 * `Amount` is paid in that one event, before any flying coin is spawned.
 */
#include "game/level/item_coin.h"

#include "game/base/pool_utils.h"
#include "game/base/tags.h"
#include "game/level/item_coin_claim.h"
#include "game/level/level_events.h"
#include "game/sound/sound_utils.h"

namespace game::level {

using frame::Tags;

void Item_Coin::OnTriggerEnter(engine::scene::Object& other) {
    // A trigger may report several entries in one step; the first one takes the item.
    if (!other.CompareTag(Tags::Player) || !object().activeSelf()) return;
    if (auto* events = LevelEvents::Existing()) events->GoldCollected.Raise(Amount);
    const glm::vec3 at = transform().position();
    const glm::quat none(1, 0, 0, 0);
    // Switching the item off is what makes the activeSelf test above turn away further entries in
    // the same step.
    SetActive(false);
    frame::PoolUtils::Spawn("vfx_coin", at, none);
    // A plain coin ends here; the rest is for chests.
    if (Type == frame::GameEnum::CoinType::Coin) {
        sound::SoundUtils::CoinCollect();
        return;
    }
    sound::SoundUtils::ChestOpen();
    sound::SoundUtils::ChestCollectCoin(kChestCoinSoundDelay);
    for (int i = 0; i < kChestFlyingCoins; ++i)
        if (auto* coin = frame::PoolUtils::Spawn<Item_Coin_Claim>("Coin_Claim", at, none)) coin->Action();
    if (auto* events = LevelEvents::Existing()) events->ChestClaimed.Raise();
}

}  // namespace game::level
