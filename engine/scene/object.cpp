/*
 * Ties an object to the registry, its behaviours and the transform tree. SetActive changes the
 * object's own flag, and PropagateActive carries the effect down the tree, waking or disabling
 * behaviours on the way.
 */
#include "engine/scene/object.h"

#include "engine/scene/world.h"

namespace engine::scene {

Object::Object(World& world, Scene& scene, std::string name)
    : world_(world), scene_(&scene), name_(std::move(name)), transform_(*this) {
    id_ = Registry::Get().Add(this);
}

Object::~Object() {
    Registry::Get().Remove(id_);
}

Object* Object::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->object() : nullptr;
}

void Object::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    const bool parentActive = parent() ? parent()->activeInHierarchy() : true;
    // Under an inactive parent only the own flag changes; it counts once the parent is activated.
    if (parentActive) PropagateActive(active);
}

void Object::PropagateActive(bool active) {
    if (activeInHierarchy_ == active) return;
    activeInHierarchy_ = active;
    // Index loop over the behaviours there now: a hook may add more (they wake as they
    // attach), which can move the list.
    const std::size_t n = behaviours_.size();
    if (active) {
        for (std::size_t i = 0; i < n; ++i) world_.WakeIfReady(*behaviours_[i]);
    } else {
        for (std::size_t i = 0; i < n; ++i) world_.DisableHook(*behaviours_[i]);
        // Comes after this object's own disable hooks and before its children are visited.
        world_.NotifyDeactivated(*this);
    }
    // Iterates over a copy, since hooks may change the child list. Children switched off
    // themselves stay inactive.
    for (Transform* c : std::vector<Transform*>(transform_.children()))
        if (c->object().activeSelf_) c->object().PropagateActive(active);
}

void Object::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& b = *behaviour;
    b.object_ = this;
    b.id_ = Registry::Get().Add(&b);
    behaviours_.push_back(std::move(behaviour));
    // Needs object_ and id_ already set, because hooks may run during this call.
    world_.AttachBehaviour(*this, b);
}

Object* Object::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? &t->object() : nullptr;
}

}  // namespace engine::scene
