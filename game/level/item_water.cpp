/*
 * On the player's first touch, hides the linked fire, shows a burst in its place and raises the
 * count signal.
 */
#include "game/level/item_water.h"

#include "game/base/tags.h"
#include "game/level/level_effects.h"
#include "game/sound/sound_utils.h"

namespace game::level {

using frame::Tags;

void Item_Water::OnTriggerEnter(engine::scene::Object& other) {
    if (_isUsed || !other.CompareTag(Tags::Player)) return;
    _isUsed = true;
    engine::scene::Object* fire = Fire.Get();
    // Without a linked fire the burst appears at the water itself, and the touch still counts.
    const glm::vec3 at = fire ? fire->transform().position() : transform().position();
    if (fire) fire->SetActive(false);
    SpawnTimedEffect(*this, Explosion, at, kExplosionSeconds);
    WaterCallback.Raise();
    sound::SoundUtils::Equip();
}

}  // namespace game::level
