#pragma once
#include <functional>
#include <utility>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/ui/popup_base.h"

namespace game::ui {

// Points a button's click at a behaviour's method; once the behaviour is gone the click does
// nothing. Every screen binds its buttons through these two.
template <class T, class Method>
void Bind(engine::scene::Object* button, T* target, Method method) {
    const engine::scene::Handle<T> h(target);
    button->GetBehaviour<engine::ui::Button>()->onClick = [h, method] {
        if (T* t = h.Get()) (t->*method)();
    };
}

// Points the back key (while the popup is the top one) at a behaviour's method, as its close
// button would.
template <class T, class Method>
void BindBack(PopupBase* popup, T* target, Method method) {
    const engine::scene::Handle<T> h(target);
    popup->OnBack = [h, method] {
        if (T* t = h.Get()) (t->*method)();
    };
}

// Any other reaction; it guards the objects it reaches itself.
inline void Bind(engine::scene::Object* button, std::function<void()> onClick) {
    button->GetBehaviour<engine::ui::Button>()->onClick = std::move(onClick);
}

}  // namespace game::ui
