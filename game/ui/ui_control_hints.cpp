#include "game/ui/ui_control_hints.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/base/game_enum.h"
#include "game/base/launch_options.h"
#include "game/i18n/localization.h"
#include "game/save/zarn_save.h"

namespace game::ui {

UI_ControlHints::Scheme UI_ControlHints::Current() {
    if (engine::input::Input::Exists() &&
        engine::input::Input::Get().activeDevice() == engine::input::Device::Gamepad)
        return Scheme::Gamepad;
    // The emulator's scheme moves with the keys as the keyboard's does.
    if (frame::LaunchOptions::Get().controls != "mobile") return Scheme::Keyboard;
    return frame::ZarnSave::GetSettingControlIndex() ==
                   static_cast<int>(frame::GameEnum::MoveControlType::JoyStick)
               ? Scheme::Joystick
               : Scheme::DPad;
}

const UI_ControlHints::Teaching& UI_ControlHints::For(Scheme scheme) {
    // Keys of the string table; Apply shows them in the player's language.
    static const Teaching keyboard{
        "hints.keyboard.rules",
        {"hints.keyboard.tip_run", "hints.keyboard.tip_look", "hints.keyboard.tip_jump"},
        "hints.keyboard.begin",
        false};
    static const Teaching gamepad{
        "hints.gamepad.rules",
        {"hints.gamepad.tip_run", "hints.gamepad.tip_look", "hints.gamepad.tip_jump"},
        "hints.gamepad.begin",
        false};
    static const Teaching dpad{"hints.dpad.rules",
                               {"hints.dpad.tip_run", "tutorial.tip_2", "tutorial.tip_3"},
                               "hints.dpad.begin",
                               true};
    static const Teaching joystick{
        "tutorial.body", {"tutorial.tip_1", "tutorial.tip_2", "tutorial.tip_3"}, "tutorial.drag_here", true};
    switch (scheme) {
        case Scheme::Keyboard:
            return keyboard;
        case Scheme::Gamepad:
            return gamepad;
        case Scheme::DPad:
            return dpad;
        case Scheme::Joystick:
            break;
    }
    return joystick;
}

void UI_ControlHints::Start() {
    Apply(Current());
}

void UI_ControlHints::Update() {
    const Scheme now = Current();
    if (!_applied || now != _shown) Apply(now);
    // The hand shows where the thumb goes; keys and sticks have no place on the screen. Only
    // ever hidden here: the hint's own timing decides when it shows.
    engine::scene::Object* hand = BeginHand.Get();
    if (hand && !For(_shown).hand && hand->activeSelf()) hand->SetActive(false);
}

void UI_ControlHints::Apply(Scheme scheme) {
    _shown = scheme;
    _applied = true;
    const Teaching& t = For(scheme);
    if (engine::ui::Text* rules = RulesText.Get()) rules->text = i18n::Tr(t.rules);
    for (std::size_t i = 0; i < TipTexts.size() && i < t.tips.size(); ++i)
        if (engine::ui::Text* tip = TipTexts[i].Get()) tip->text = i18n::Tr(t.tips[i]);
    if (engine::ui::Text* begin = BeginText.Get()) begin->text = i18n::Tr(t.begin);
}

}  // namespace game::ui
