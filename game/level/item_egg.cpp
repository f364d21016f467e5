#include "game/level/item_egg.h"

#include "game/base/tags.h"
#include "game/level/fight_targets.h"
#include "game/level/level_effects.h"
#include "game/level/level_events.h"
#include "game/sound/sound_utils.h"

namespace game::level {

using frame::Tags;

// Null when the handle is empty or its behaviour does not implement the interface.
IElderDragon* Item_Egg::dragon() const {
    return dynamic_cast<IElderDragon*>(Dragon.Get());
}

void Item_Egg::OnTriggerEnter(engine::scene::Object& other) {
    // Out at (5000, 5000, 5000) nothing reaches it again; the flag covers entries reported
    // in the same step.
    if (!other.CompareTag(Tags::Player) || _isTaken) return;
    _isTaken = true;
    SpawnTimedEffect(*this, Explosion, transform().position(), kExplosionSeconds);
    StartCoroutine(KillDragon(), "KillDragon");
    transform().SetPosition(kAway);
    sound::SoundUtils::ChestCollectCoin(0.0f);
    // The boss is beaten from this moment; its victory shows after the dragon's death.
    if (auto* events = LevelEvents::Existing()) events->Won.Raise();
}

frame::Routine Item_Egg::KillDragon() {
    co_await engine::routine::WaitSeconds(kDragonDelay);
    if (IElderDragon* d = dragon()) d->Death();
}

}  // namespace game::level
