/*
 * Looks up the named pool on each call and forwards the spawn or return to it, so no pool pointer
 * is held between calls. The public calls differ only in the pool name and delay they hand to
 * SpawnFrom and DespawnTo. A missing pool is not fatal: spawning logs and gives null, returning
 * does nothing.
 */
#include "game/base/pool_utils.h"

#include <string>

#include "engine/core/log.h"
#include "engine/pool/pool.h"

namespace game::frame {

engine::scene::Object* PoolUtils::SpawnFrom(std::string_view pool, std::string_view name,
                                            const glm::vec3& position, const glm::quat& rotation) {
    engine::pool::Pool* p = engine::pool::Pool::Find(pool);
    if (!p) {
        engine::core::Log("[PoolUtils] - no pool " + std::string(pool) + " in this scene for " +
                          std::string(name));
        return nullptr;
    }
    return p->Spawn(name, position, rotation);
}

void PoolUtils::DespawnTo(std::string_view pool, engine::scene::Object& node, float time) {
    // Inactive objects are ignored, which makes a second return of the same object harmless.
    if (!node.activeSelf()) return;
    engine::pool::Pool* p = engine::pool::Pool::Find(pool);
    if (!p) return;
    // Zero and negative delays take the immediate path, which is how the overloads without a time
    // get theirs: they pass 0.0f.
    if (time > 0.0f) {
        p->Despawn(node, time);
    } else {
        p->Despawn(node);
    }
}

engine::scene::Object* PoolUtils::Spawn(std::string_view name, const glm::vec3& position,
                                        const glm::quat& rotation) {
    return SpawnFrom(kPools, name, position, rotation);
}

engine::scene::Object* PoolUtils::Spawn(const engine::scene::Object& templateNode, const glm::vec3& position,
                                        const glm::quat& rotation) {
    // Only the template's name is passed on; the pool picks the object by it.
    return SpawnFrom(kPools, templateNode.name(), position, rotation);
}

void PoolUtils::Despawn(engine::scene::Object& node) {
    DespawnTo(kPools, node, 0.0f);
}
void PoolUtils::Despawn(engine::scene::Object& node, float time) {
    DespawnTo(kPools, node, time);
}
void PoolUtils::DespawnSound(engine::scene::Object& node) {
    DespawnTo(kSoundPool, node, 0.0f);
}
void PoolUtils::DespawnSound(engine::scene::Object& node, float time) {
    DespawnTo(kSoundPool, node, time);
}

}  // namespace game::frame
