/*
 * Holds an object's identity, active flags, transform and behaviours, with lookups by type over
 * itself, its ancestors or its descendants. The object owns its behaviours, and the pointers it
 * hands out are borrowed. Lookups walk the tree through the transforms and match with
 * dynamic_cast, so T can also be a base class or an interface.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/registry.h"
#include "engine/scene/transform.h"

namespace engine::scene {

class Scene;
class World;

// A scene object: a name, a tag, a layer, an active state, a transform and behaviours.
// Objects are created and destroyed through the World; a scene owns its objects.
class Object {
  public:
    Object(World& world, Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return world_; }
    Scene& scene() const { return *scene_; }
    Id id() const { return id_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // A stored result, not worked out on each call; PropagateActive keeps it in step with the
    // ancestors.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Object* parent() const;

    // T's constructor cannot use object() or id() yet, as Attach sets them afterwards. The new
    // behaviour's hooks may already have run when this returns.
    template <class T, class... Args>
    T* AddBehaviour(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetBehaviour() const {
        // With several matches, the one added first wins.
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    template <class T>
    T* GetBehaviourInChildren(bool includeInactive = false) const {
        // Searches depth first, starting with this object, so a match deep under the first child
        // comes before one on the second child. Inactive branches are skipped whole unless asked
        // for.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetBehaviour<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->object().GetBehaviourInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    T* GetBehaviourInParent() const {
        // Starts at this object itself and ignores active states.
        for (const Object* o = this; o; o = o->parent())
            if (T* t = o->GetBehaviour<T>()) return t;
        return nullptr;
    }

    // Appends to `out` without clearing it, parents before their children, so results of several
    // calls can be gathered in one list.
    template <class T>
    void GetBehavioursInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        for (Transform* c : transform_.children()) c->object().GetBehavioursInChildren(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    // Child found by name or '/' path, active or not.
    Object* FindChild(std::string_view path) const;

  private:
    friend class World;
    void Attach(std::unique_ptr<Behaviour> behaviour);
    void PropagateActive(bool active);

    World& world_;
    Scene* scene_;
    Id id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    std::size_t sceneIndex_ = 0;  // position in the scene's object list
    // Declared before behaviours_, so it is destroyed after them and their destructors can still
    // reach the transform.
    Transform transform_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace engine::scene
