#include "game/ui/ui_back_key.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/ui/popup_base.h"

namespace game::ui {

bool UI_BackKey::BackPressed(const engine::input::Input& in) {
    static const engine::input::Key escape = engine::input::Input::KeyNamed("Escape");
    static const engine::input::Key back = engine::input::Input::KeyNamed("AC Back");
    return (escape && in.GetKeyDown(escape)) || (back && in.GetKeyDown(back)) ||
           in.GetPadButtonDown(engine::input::PadButton::East);
}

bool UI_BackKey::StartPressed(const engine::input::Input& in) {
    return in.GetPadButtonDown(engine::input::PadButton::Start);
}

void UI_BackKey::Update() {
    if (!engine::input::Input::Exists()) return;
    const engine::input::Input& in = engine::input::Input::Get();
    const bool back = BackPressed(in);
    const bool start = StartPressed(in);
    if (!back && !start) return;
    if (engine::scene::Object* overlay = OverlayUp ? OverlayUp() : nullptr) {
        if (!back) return;
        std::vector<engine::ui::Button*> buttons;
        overlay->GetBehavioursInChildren(buttons);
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
    if (back && WhenNoPopup)
        WhenNoPopup();
    else if (start && OnStart)
        OnStart();
}

}  // namespace game::ui
