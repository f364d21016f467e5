/*
 * Turns keyboard, pad and pointer state into focus requests and feeds them to a FocusNavigator
 * once a frame. Awake makes the navigator on a child object and gives it two callbacks: where the
 * focus may go, and whether it works at all. Update reads the input, ticks the navigator, then
 * consumes a submit press it was active for.
 */
#include "game/ui/ui_focus_keys.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ui/popup_base.h"

namespace game::ui {

namespace {
using engine::input::Input;
using engine::input::Key;
using engine::input::PadButton;

UI_FocusKeys* gExisting = nullptr;

// A stick pushed past this counts as a direction held; less is the resting drift.
constexpr float kStickPush = 0.5f;

bool AnyDown(const Input& in, std::initializer_list<Key> keys) {
    for (Key k : keys)
        if (k && in.GetKeyDown(k)) return true;
    return false;
}
}  // namespace

// Directions come from the keys, then the D-pad, then the stick, and a later source is asked just
// when the earlier ones give zero. Opposite keys cancel out, so Left with Right also falls through
// to the pad.
engine::ui::FocusInput UI_FocusKeys::Read(const Input& in) {
    static const Key up = Input::KeyNamed("Up"), down = Input::KeyNamed("Down"),
                     left = Input::KeyNamed("Left"), right = Input::KeyNamed("Right"),
                     tab = Input::KeyNamed("Tab"), enter = Input::KeyNamed("Return"),
                     keypadEnter = Input::KeyNamed("Keypad Enter"), space = Input::KeyNamed("Space"),
                     shiftL = Input::KeyNamed("Left Shift"), shiftR = Input::KeyNamed("Right Shift");
    engine::ui::FocusInput out;
    glm::ivec2 held((in.GetKey(right) ? 1 : 0) - (in.GetKey(left) ? 1 : 0),
                    (in.GetKey(up) ? 1 : 0) - (in.GetKey(down) ? 1 : 0));
    if (held == glm::ivec2(0))
        held = glm::ivec2(
            (in.GetPadButton(PadButton::DpadRight) ? 1 : 0) - (in.GetPadButton(PadButton::DpadLeft) ? 1 : 0),
            (in.GetPadButton(PadButton::DpadUp) ? 1 : 0) - (in.GetPadButton(PadButton::DpadDown) ? 1 : 0));
    if (held == glm::ivec2(0))
        if (const engine::input::Gamepad* pad = in.activeGamepad()) {
            // A stick at (0.6, 0.55) gives right alone; (0.4, 0.3) gives nothing.
            const glm::vec2 s = pad->leftStick();
            // The stronger axis only: a stick is never pushed exactly straight.
            if (std::abs(s.x) >= std::abs(s.y) && std::abs(s.x) > kStickPush) held.x = s.x > 0 ? 1 : -1;
            if (std::abs(s.y) > std::abs(s.x) && std::abs(s.y) > kStickPush) held.y = s.y > 0 ? 1 : -1;
        }
    out.held = held;
    out.keys = in.anyPressed();
    if (in.GetKeyDown(tab)) out.tab = in.GetKey(shiftL) || in.GetKey(shiftR) ? -1 : 1;
    out.submit = AnyDown(in, {enter, keypadEnter, space}) || in.GetPadButtonDown(PadButton::South);
    for (const engine::input::Pointer& p : in.pointers())
        // The mouse moving counts too, unless it is held captured for looking around.
        if (p.pressedThisFrame || (p.id == 0 && !in.pointerCaptureWanted() && glm::length(p.delta) > 2.0f))
            out.pointer = true;
    return out;
}

UI_FocusKeys* UI_FocusKeys::Existing() {
    return gExisting;
}

// The overlay wins over the top popup. Null means neither is up, which switches the navigator off
// when OnlyOverPopups is set.
engine::scene::Object* UI_FocusKeys::Scope() const {
    if (OverlayUp)
        if (engine::scene::Object* o = OverlayUp()) return o;
    PopupBase* top = PopupBase::Top();
    return top ? &top->object() : nullptr;
}

void UI_FocusKeys::Awake() {
    gExisting = this;
    auto* nav = object()
                    .world()
                    .CreateObject("UI_FocusNavigator", &object())
                    ->AddBehaviour<engine::ui::FocusNavigator>();
    // The callbacks hold a handle, not this, so they can tell when the behaviour is gone and
    // answer null or false.
    const engine::scene::Handle<UI_FocusKeys> self(this);
    nav->scope = [self]() -> engine::scene::Object* { return self ? self->Scope() : nullptr; };
    nav->active = [self] { return self && (!self->OnlyOverPopups || self->Scope() != nullptr); };
    _navigator = nav;
}

void UI_FocusKeys::OnDestroy() {
    // A newer instance may have taken the pointer in its Awake; the old one must not clear it.
    if (gExisting == this) gExisting = nullptr;
}

void UI_FocusKeys::Update() {
    engine::ui::FocusNavigator* nav = _navigator.Get();
    if (!nav || !Input::Exists()) return;
    Input& in = Input::Get();
    const engine::ui::FocusInput request = Read(in);
    // Asked before Tick, because the press may close the popup. With OnlyOverPopups set, asking
    // afterwards would say inactive and let the same press through as a jump.
    const bool wasActive = !nav->active || nav->active();
    nav->Tick(request, engine::core::Clock::Get().UnscaledDeltaTime());
    // A press that worked the interface is not also a jump in the same frame.
    if (wasActive && request.submit) {
        static const Key enter = Input::KeyNamed("Return"), keypadEnter = Input::KeyNamed("Keypad Enter"),
                         space = Input::KeyNamed("Space");
        // Skipped while the navigator is inactive, so Space still reaches the game in a course
        // with no popup up.
        for (Key k : {enter, keypadEnter, space}) in.ConsumeKeyDown(k);
        in.ConsumePadButtonDown(PadButton::South);
    }
}

}  // namespace game::ui
