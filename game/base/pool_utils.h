/*
 * Gives gameplay code one static entry to two named pools, with plain calls handling objects and
 * templated ones going on to a behaviour on the spawned object. Spawn calls can give null, so
 * callers check the result, and an object goes back through the Despawn call that matches the pool
 * it came from.
 */
#pragma once
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"

namespace game::frame {

// Spawns and returns pooled objects: effects, coins, floating texts and fireballs from the
// scene's pool "Pools", one-shot sound sources from "Pool_Sound".
class PoolUtils {
  public:
    static constexpr std::string_view kPools = "Pools";
    static constexpr std::string_view kSoundPool = "Pool_Sound";

    static engine::scene::Object* Spawn(std::string_view name, const glm::vec3& position,
                                        const glm::quat& rotation);
    static engine::scene::Object* Spawn(const engine::scene::Object& templateNode, const glm::vec3& position,
                                        const glm::quat& rotation);
    // A null result has two causes: nothing was spawned, or the object has no T. In the second
    // case the object has already been spawned, and this call does not put it back.
    template <class T>
    static T* Spawn(std::string_view name, const glm::vec3& position, const glm::quat& rotation) {
        engine::scene::Object* o = Spawn(name, position, rotation);
        return o ? o->GetBehaviour<T>() : nullptr;
    }
    template <class T>
    static T* Spawn(const engine::scene::Object& templateNode, const glm::vec3& position,
                    const glm::quat& rotation) {
        engine::scene::Object* o = Spawn(templateNode, position, rotation);
        return o ? o->GetBehaviour<T>() : nullptr;
    }
    // Returns the object now / after `time` seconds of game time, if it is active now.
    static void Despawn(engine::scene::Object& node);
    static void Despawn(engine::scene::Object& node, float time);

    // Sound sources come from kSoundPool, so hand them back with DespawnSound; Despawn would
    // address the other pool.
    template <class T>
    static T* SpawnSound(std::string_view name, const glm::vec3& position, const glm::quat& rotation) {
        engine::scene::Object* o = SpawnFrom(kSoundPool, name, position, rotation);
        return o ? o->GetBehaviour<T>() : nullptr;
    }
    static void DespawnSound(engine::scene::Object& node);
    static void DespawnSound(engine::scene::Object& node, float time);

  private:
    static engine::scene::Object* SpawnFrom(std::string_view pool, std::string_view name,
                                            const glm::vec3& position, const glm::quat& rotation);
    static void DespawnTo(std::string_view pool, engine::scene::Object& node, float time);
};

}  // namespace game::frame
