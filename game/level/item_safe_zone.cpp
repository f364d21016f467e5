/*
 * Sorts what enters the zone by tag. An enemy is killed through its fight interface, with a burst
 * where it stood; the player changes the chase speed through the active object that offers
 * ILevelFight.
 */
#include "game/level/item_safe_zone.h"

#include "engine/scene/world.h"
#include "game/base/pool_utils.h"
#include "game/base/tags.h"
#include "game/level/fight_targets.h"
#include "game/sound/sound_utils.h"

namespace game::level {

using frame::Tags;

namespace {
// Gives the object's first enabled behaviour that implements I, or null; disabled ones are passed
// over.
template <class I>
I* FindOn(const engine::scene::Object& o) {
    for (const auto& b : o.behaviours())
        if (auto* found = dynamic_cast<I*>(b.get()); found && b->enabled()) return found;
    return nullptr;
}
}  // namespace

void Item_SafeZone::OnTriggerEnter(engine::scene::Object& other) {
    if (other.CompareTag(Tags::Enemy)) {
        IEnemyFight* enemy = FindOn<IEnemyFight>(other);
        if (!enemy) return;
        sound::SoundUtils::TntExplosion();
        // Taken before Death runs, so the burst appears where the enemy entered whatever Death
        // does to it.
        const glm::vec3 at = other.transform().position();
        enemy->Death();
        frame::PoolUtils::Spawn("vfx_tnt_explosion", at, glm::quat(1, 0, 0, 0));
        return;
    }
    if (other.CompareTag(Tags::Player)) {
        ILevelFight* level = nullptr;
        engine::scene::World::Get().ForEachObject([&](engine::scene::Object& o) {
            // The !level test keeps the first match; later objects are still visited but no longer
            // searched.
            if (!level && o.activeInHierarchy()) level = FindOn<ILevelFight>(o);
        });
        if (level) level->ChangeSpeedEnemies(kPlayerEnterSpeed);
    }
}

}  // namespace game::level
