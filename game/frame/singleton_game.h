#pragma once
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "game/frame/mono_base.h"
#include "game/frame/type_name.h"

namespace game::frame {

// Find-or-create singleton base. The slot forgets an instance destroyed with its scene, so
// after a scene load the next access finds the new scene's instance or makes an empty one.
template <class T>
class SingletonGame : public MonoBase {
  public:
    static T* Instance() {
        if (T* current = slot_.Get()) return current;
        auto& world = engine::scene::World::Get();
        slot_ = world.template FindObjectOfType<T>();
        if (T* found = slot_.Get()) return found;
        engine::scene::Object* holder = world.CreateObject("(singleton) " + TypeName<T>());
        slot_ = holder->AddBehaviour<T>();
        return slot_.Get();
    }

    // The instance only if one is already known or present; never creates one.
    static T* Existing() {
        if (T* current = slot_.Get()) return current;
        if (!engine::scene::World::Exists()) return nullptr;
        slot_ = engine::scene::World::Get().template FindObjectOfType<T>();
        return slot_.Get();
    }

  private:
    static inline engine::scene::Handle<T> slot_;
};

}  // namespace game::frame
