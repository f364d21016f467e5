#pragma once
#include <string>
#include <typeindex>

#include "engine/scene/handle.h"
#include "game/base/mono_base.h"
#include "game/base/type_name.h"

namespace game::frame {

// The first active behaviour of the loaded scenes that `isA` accepts; null without a world.
engine::scene::Behaviour* FindSingleton(std::type_index type, bool (*isA)(engine::scene::Behaviour*));
// A missing singleton: stops a development build with the type's name; a release build logs
// it once per type and the caller goes on without it.
void ReportMissingSingleton(const std::string& type, bool& reported);

// The scene's one instance of T. The scene builds it; nothing here makes one on demand. The
// slot forgets an instance destroyed with its scene, so after a scene load the next access
// finds the new scene's instance.
template <class T>
class SingletonGame : public MonoBase {
  public:
    // The instance the scene must hold. Without one: a development build stops with the
    // type's name, a release build logs once and answers null.
    static T* Instance() {
        if (T* found = Existing()) return found;
        static bool reported = false;
        ReportMissingSingleton(TypeName<T>(), reported);
        return nullptr;
    }

    // The instance only if one is already known or present: for what a scene may lack.
    static T* Existing() {
        if (T* current = slot_.Get()) return current;
        slot_ = static_cast<T*>(FindSingleton(typeid(T), &IsA));
        return slot_.Get();
    }

  private:
    static bool IsA(engine::scene::Behaviour* b) { return dynamic_cast<T*>(b) != nullptr; }
    static inline engine::scene::Handle<T> slot_;
};

}  // namespace game::frame
