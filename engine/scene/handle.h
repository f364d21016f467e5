#pragma once
#include <type_traits>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace engine::scene {

// A reference to an object or behaviour that may die. Get() is null once it has.
// Keep handles, never raw pointers, across frames.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(T* target) : id_(target ? target->id() : Id{}) {}  // NOLINT: implicit by design

    T* Get() const {
        static_assert(std::is_base_of_v<Behaviour, T> || std::is_same_v<Object, T>,
                      "handles name objects or behaviours");
        void* p = Registry::Get().Lookup(id_);
        if (!p) return nullptr;
        if constexpr (std::is_same_v<Object, T>) {
            return static_cast<Object*>(p);
        } else {
            return static_cast<T*>(static_cast<Behaviour*>(p));
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool alive() const { return Get() != nullptr; }
    void Reset() { id_ = Id{}; }
    Id id() const { return id_; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

  private:
    Id id_;
};

using ObjectHandle = Handle<Object>;

}  // namespace engine::scene
