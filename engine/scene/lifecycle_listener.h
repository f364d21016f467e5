#pragma once

namespace engine::scene {

class Object;

// Told when objects stop being active or die; the routine scheduler and the tweens listen
// so that nothing of theirs outlives the object it belongs to.
class LifecycleListener {
  public:
    virtual ~LifecycleListener() = default;
    virtual void OnObjectDeactivated(Object& object) = 0;
    virtual void OnObjectDestroyed(Object& object) = 0;
};

}  // namespace engine::scene
