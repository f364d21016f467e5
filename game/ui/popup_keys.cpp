/*
 * Runs the key binding screen around one piece of state, _waiting, which says whether a press is
 * awaited, for which action and on which device. A click on a binding button starts the wait
 * through Begin, and Update ends it with a press or a timeout. Refresh redraws the captions from
 * KeyBindings and the switches' getters, so it follows each change, while Say replaces the message
 * line.
 */
#include "game/ui/popup_keys.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/i18n/localization.h"
#include "game/sound/sound_utils.h"
#include "game/ui/popup_base.h"

namespace game::ui {

using frame::BindAction;
using frame::KeyBindings;

namespace {
constexpr const char* kHint = "keys.hint";
}

void PopupKeys::Show() {
    _waiting.reset();
    Refresh();
    Say(i18n::Tr(kHint));
    if (::game::ui::PopupBase* p = PopupBase.Get()) p->Show();
}

void PopupKeys::Hide() {
    // Without this, Update could still bind a key pressed after the popup was closed.
    _waiting.reset();
    if (::game::ui::PopupBase* p = PopupBase.Get()) p->Hide();
}

void PopupKeys::Say(const std::string& text) {
    if (engine::ui::Text* t = TxtMessage.Get()) t->text = text;
}

namespace {
// A switch as a button: green ON, grey OFF, so its state reads by word and colour.
void ShowSwitch(const engine::scene::ObjectHandle& button,
                const engine::scene::Handle<engine::ui::Text>& caption, bool on) {
    if (engine::ui::Text* t = caption.Get()) t->text = i18n::Tr(on ? "settings.on" : "settings.off");
    if (engine::scene::Object* b = button.Get())
        if (auto* image = b->GetBehaviour<engine::ui::Image>())
            image->color = on ? glm::vec4(0.30f, 0.70f, 0.25f, 1.0f) : glm::vec4(0.55f, 0.53f, 0.50f, 1.0f);
}
}  // namespace

void PopupKeys::Refresh() {
    // A switch with no getter is drawn as off; calling an empty std::function would throw.
    for (const Switch& w : Switches) ShowSwitch(w.Button, w.Caption, w.IsOn && w.IsOn());
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        const auto action = static_cast<BindAction>(i);
        // The wait names one action and one device, so at most one button shows the dots: waiting
        // for an action's pad button leaves its key caption readable.
        const bool waitKey = _waiting && _waiting->action == action && !_waiting->pad;
        const bool waitPad = _waiting && _waiting->action == action && _waiting->pad;
        if (i < static_cast<int>(TxtKeys.size()))
            if (engine::ui::Text* t = TxtKeys[static_cast<std::size_t>(i)].Get())
                t->text = waitKey ? "..." : KeyBindings::KeyCaption(action);
        // An action with no pad button has an empty handle in its slot, which the null check
        // passes over while later slots keep their index.
        if (i < static_cast<int>(TxtPads.size()))
            if (engine::ui::Text* t = TxtPads[static_cast<std::size_t>(i)].Get())
                t->text = waitPad ? "..." : KeyBindings::PadCaption(action);
    }
}

void PopupKeys::Begin(int action, bool pad) {
    if (action < 0 || action >= KeyBindings::kCount) return;
    const auto a = static_cast<BindAction>(action);
    // A second press of the same button stops waiting.
    if (_waiting && _waiting->action == a && _waiting->pad == pad) {
        _waiting.reset();
        Refresh();
        Say(i18n::Tr(kHint));
        return;
    }
    // This also replaces a wait on another button: the dots move to the new one and the six
    // seconds start again.
    _waiting = Wait{a, pad};
    _waited = 0.0f;
    Refresh();
    Say(i18n::TrFormat(pad ? "keys.press_pad" : "keys.press_key",
                       {{"action", std::string(KeyBindings::Title(a))}}));
}

void PopupKeys::OnClickKey(int action) {
    Begin(action, false);
}

void PopupKeys::OnClickPad(int action) {
    Begin(action, true);
}

void PopupKeys::OnClickSwitch(int index) {
    if (index < 0 || index >= static_cast<int>(Switches.size())) return;
    const Switch& w = Switches[static_cast<std::size_t>(index)];
    if (!w.IsOn || !w.Set) return;
    // The new state is the opposite of what the getter reports now, not of what the caption last
    // showed.
    const bool on = !w.IsOn();
    w.Set(on);
    // The player takes what changed from the next frame, as with a rebound key.
    KeyBindings::Changed();
    Say(on ? w.SaidOn : w.SaidOff);
    Refresh();
}

void PopupKeys::OnClickReset() {
    _waiting.reset();
    KeyBindings::ResetToDefaults();
    Refresh();
    Say(i18n::Tr("keys.reset_done"));
}

void PopupKeys::Update() {
    if (!_waiting || !engine::input::Input::Exists()) return;
    engine::input::Input& in = engine::input::Input::Get();
    // A copy, because _waiting is reset below while the action and device are still needed for the
    // message.
    const Wait w = *_waiting;
    std::string outcome;
    bool answered = false;
    // Just the awaited device counts: during a wait for the pad, key presses are left alone and
    // the timer runs on. When several keys go down in one frame, the first in the list is taken.
    if (!w.pad && !in.keysPressed().empty()) {
        const engine::input::Key key = in.keysPressed().front();
        outcome = KeyBindings::SetKey(w.action, key);
        // The press binds; it must not also close the popup or press a button.
        in.ConsumeKeyDown(key);
        answered = true;
    } else if (w.pad && !in.padButtonsPressed().empty()) {
        const engine::input::PadButton button = in.padButtonsPressed().front();
        outcome = KeyBindings::SetPad(w.action, button);
        in.ConsumePadButtonDown(button);
        answered = true;
    }
    if (!answered) {
        // Unscaled time keeps the wait the same length whatever the game's time scale is.
        _waited += engine::core::Clock::Get().UnscaledDeltaTime();
        if (_waited < WaitSeconds) return;
        outcome = i18n::Tr("keys.nothing_pressed");
    }
    _waiting.reset();
    Refresh();
    // An empty outcome means the binding was accepted; otherwise it is the text to show, either
    // the reason for a refusal or the timeout line.
    if (outcome.empty()) {
        sound::SoundUtils::Equip();
        Say(i18n::TrFormat("keys.now", {{"action", std::string(KeyBindings::Title(w.action))},
                                        {"key", w.pad ? KeyBindings::PadCaption(w.action)
                                                      : KeyBindings::KeyCaption(w.action)}}));
    } else {
        // A timeout comes here too, but the popup refuses just when a press was actually made.
        if (::game::ui::PopupBase* p = PopupBase.Get(); p && answered) p->Refuse();
        Say(outcome);
    }
}

}  // namespace game::ui
