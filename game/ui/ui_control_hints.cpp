#include "game/ui/ui_control_hints.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/base/game_enum.h"
#include "game/base/launch_options.h"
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
    static const Teaching keyboard{
        "Run with <color=#3D8EF3>W A S D</color> or the <color=#3D8EF3>arrow keys</color>, hold "
        "<color=#3D8EF3>SHIFT</color> to sprint.\nPress <color=#5BC73B>SPACE</color> to jump. Click into the "
        "game to look around with the mouse; <color=#3D8EF3>ESC</color> frees it and pauses.",
        {"Press <color=#FFD23F>W A S D</color> or arrows to run",
         "Click, then use the <color=#FFD23F>mouse</color> to look",
         "Press <color=#7CE35A>SPACE</color> to leap across the gap"},
        "W A S D TO MOVE",
        false};
    static const Teaching gamepad{
        "Run with the <color=#3D8EF3>left stick</color>, look around with the <color=#3D8EF3>right "
        "stick</color>.\nPress <color=#5BC73B>A</color> to jump, <color=#3D8EF3>START</color> to pause and "
        "<color=#3D8EF3>B</color> to go back.",
        {"Push the <color=#FFD23F>left stick</color> to run",
         "Push the <color=#FFD23F>right stick</color> to look around",
         "Press <color=#7CE35A>A</color> to leap across the gap"},
        "LEFT STICK TO MOVE",
        false};
    static const Teaching dpad{
        "Press the <color=#3D8EF3>arrows</color> on the left to run, drag on the "
        "<color=#3D8EF3>right</color> to look around.\nTap <color=#5BC73B>JUMP</color> to leap from block to "
        "block.",
        {"Press the <color=#FFD23F>arrows</color> to run",
         "Drag the <color=#FFD23F>right</color> side to look around",
         "Tap <color=#7CE35A>JUMP</color> to leap across the gap"},
        "ARROWS TO MOVE",
        true};
    static const Teaching joystick{
        "Drag on the <color=#3D8EF3>left</color> to run, on the <color=#3D8EF3>right</color> to look "
        "around.\nTap <color=#5BC73B>JUMP</color> to leap from block to block.",
        {"Drag the <color=#FFD23F>left</color> side to run",
         "Drag the <color=#FFD23F>right</color> side to look around",
         "Tap <color=#7CE35A>JUMP</color> to leap across the gap"},
        "DRAG HERE TO MOVE",
        true};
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
    if (engine::ui::Text* rules = RulesText.Get()) rules->text = t.rules;
    for (std::size_t i = 0; i < TipTexts.size() && i < t.tips.size(); ++i)
        if (engine::ui::Text* tip = TipTexts[i].Get()) tip->text = t.tips[i];
    if (engine::ui::Text* begin = BeginText.Get()) begin->text = t.begin;
}

}  // namespace game::ui
