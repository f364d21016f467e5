/*
 * Routes the back, pause and view keys once per update. Back and pause go to the first layer that
 * is up: the overlay, then the top popup, then the scene's own actions. A layer that is up ends
 * the search even if it does nothing with the key.
 */
#include "game/ui/ui_back_key.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/save/key_bindings.h"
#include "game/ui/popup_base.h"

namespace game::ui {

bool UI_BackKey::BackPressed(const engine::input::Input& in) {
    // The phone's back button is always back; the rest are the player's.
    static const engine::input::Key back = engine::input::Input::KeyNamed("AC Back");
    // If the lookup found no such key, only the player's binding counts.
    return (back && in.GetKeyDown(back)) || frame::KeyBindings::Pressed(in, frame::BindAction::Back);
}

bool UI_BackKey::StartPressed(const engine::input::Input& in) {
    return frame::KeyBindings::Pressed(in, frame::BindAction::Pause);
}

void UI_BackKey::Update() {
    if (!engine::input::Input::Exists()) return;
    const engine::input::Input& in = engine::input::Input::Get();
    const bool back = BackPressed(in);
    const bool start = StartPressed(in);
    if (OnView && !PopupBase::Top() && frame::KeyBindings::Pressed(in, frame::BindAction::View)) OnView();
    if (!back && !start) return;
    if (engine::scene::Object* overlay = OverlayUp ? OverlayUp() : nullptr) {
        // The pause key is swallowed while an overlay is up.
        if (!back) return;
        std::vector<engine::ui::Button*> buttons;
        overlay->GetBehavioursInChildren(buttons);
        // Only the first pressable button named OnClickClose is tapped; until one can be pressed,
        // back has no effect.
        for (engine::ui::Button* b : buttons)
            if (b->CanPress() && b->object().name() == "OnClickClose") {
                b->Tap();
                break;
            }
        return;
    }
    if (PopupBase* top = PopupBase::Top()) {
        // A copy: the action may close and reopen popups, which may rewrite it.
        if (back && top->OnBack)
            std::function<void()>(top->OnBack)();
        else if (back)
            top->Refuse();
        return;
    }
    // If both keys go down in one update, back wins and OnStart runs only when WhenNoPopup is
    // empty.
    if (back && WhenNoPopup)
        WhenNoPopup();
    else if (start && OnStart)
        OnStart();
}

}  // namespace game::ui
