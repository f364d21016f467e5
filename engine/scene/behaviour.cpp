/*
 * Switches a behaviour on or off through its world and tells whether it is in effect.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::scene {

Transform& Behaviour::transform() const {
    return object_->transform();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    // Disabling runs while enabled_ is still true; waking runs after it is set.
    if (!enabled) object_->world().DisableHook(*this);
    enabled_ = enabled;
    if (enabled) object_->world().WakeIfReady(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && awake_ && !destroyed_ && object_->activeInHierarchy();
}

}  // namespace engine::scene
