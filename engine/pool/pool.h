#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine::pool {

// A named pool of reusable objects, living on a scene object of the scene that uses it.
// It spawns instances of object templates (scene::Templates) by name and takes them back.
class Pool : public scene::Behaviour {
  public:
    explicit Pool(std::string poolName) : poolName_(std::move(poolName)) {}

    // The pool of that name in the loaded scenes, or null.
    static Pool* Find(std::string_view poolName);

    const std::string& poolName() const { return poolName_; }
    // Creates `count` inactive instances ahead of use.
    void Preload(std::string_view templateName, int count);

    // An inactive instance of the template (a new one when none is free), placed at the world
    // position and rotation and activated. Null when no template has that name.
    scene::Object* Spawn(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation);
    // Returns an active instance now; inactive ones are ignored, so a second return is harmless.
    void Despawn(scene::Object& instance);
    // Returns it after `seconds` of game time, if it is active at the time of this call.
    void Despawn(scene::Object& instance, float seconds);
    bool Owns(const scene::Object& instance) const;

    std::size_t CountActive(std::string_view templateName) const;
    std::size_t CountAll(std::string_view templateName) const;

    void Awake() override;
    void OnDestroy() override;

  private:
    routine::Routine DespawnLater(scene::ObjectHandle instance, std::uint64_t life, float seconds);
    static std::uint64_t Key(scene::Id id) { return (std::uint64_t{id.generation} << 32) | id.index; }

    std::string poolName_;
    std::map<std::string, std::vector<scene::ObjectHandle>, std::less<>> instances_;
    // Spawns of each instance so far: a timed return ends only the life it was asked for.
    std::unordered_map<std::uint64_t, std::uint64_t> lives_;
};

}  // namespace engine::pool
