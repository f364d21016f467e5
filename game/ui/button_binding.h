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

// Points the back key at the popup's way out, a button of it (close, no thanks): the key
// presses the button as a tap would while it can be pressed (a way out that shows only after
// a while counts from then), and until then the popup refuses the key visibly.
inline void BindBackTo(PopupBase* popup, engine::scene::Object* button) {
    const engine::scene::Handle<PopupBase> p(popup);
    const engine::scene::Handle<engine::ui::Button> b(button->GetBehaviour<engine::ui::Button>());
    popup->OnBack = [p, b] {
        if (b && b->CanPress())
            b->Tap();
        else if (p)
            p->Refuse();
    };
}

// Declares the screen's main button, where focus lands when the screen comes up.
inline engine::scene::Object* MainButton(engine::scene::Object* button) {
    button->GetBehaviour<engine::ui::Button>()->mainButton = true;
    return button;
}

// Any other reaction; it guards the objects it reaches itself.
inline void Bind(engine::scene::Object* button, std::function<void()> onClick) {
    button->GetBehaviour<engine::ui::Button>()->onClick = std::move(onClick);
}

}  // namespace game::ui
