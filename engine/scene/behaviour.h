#pragma once
#include <cstddef>

#include "engine/scene/collision.h"
#include "engine/scene/registry.h"

namespace engine::scene {

class Object;
class Transform;
class World;

// A piece of logic attached to a scene object. The world calls the hooks in this order:
// Awake once (when the object is first active), OnEnable/OnDisable with the active state,
// Start once before the first Update, then FixedUpdate per physics step, Update and
// LateUpdate per frame, and OnDestroy once when the object dies.
class Behaviour {
  public:
    Behaviour() = default;
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;
    Id id() const { return id_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The defaults mark themselves empty so the world stops calling them.
    virtual void FixedUpdate() { emptyHooks_ |= kNoFixedUpdate; }
    virtual void Update() { emptyHooks_ |= kNoUpdate; }
    virtual void LateUpdate() { emptyHooks_ |= kNoLateUpdate; }
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Object& /*other*/) {}
    virtual void OnTriggerExit(Object& /*other*/) {}
    virtual void OnTriggerStay(Object& /*other*/) {}

  private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    Id id_;
    std::size_t listIndex_ = 0;  // position in the world's behaviour list
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    enum : unsigned char { kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4 };
    unsigned char emptyHooks_ = 0;
};

}  // namespace engine::scene
