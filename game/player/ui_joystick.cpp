/*
 * Shows or hides the touch joystick by the saved control setting and lets the player switch its
 * drag option. The two classes meet only through the save: the settings panel writes the option,
 * and the joystick reads it when shown.
 */
#include "game/player/ui_joystick.h"

#include "engine/scene/object.h"
#include "game/save/zarn_save.h"

namespace game::player {

void UI_JoyStick::Awake() {
    MonoBase::Awake();
    if (frame::ZarnSave::GetSettingControlIndex() == 1)
        Show();
    else
        Hide();  // the D-pad has the screen
}

// The drag option is copied to the stick only here, so a change made while the stick is visible
// takes effect at the next Show.
void UI_JoyStick::Show() {
    engine::input::TouchStick* stick = JoyStickControl.Get();
    if (!stick) return;
    stick->object().SetActive(true);
    stick->dragging = frame::ZarnSave::IsDragJoyStick();
}

void UI_JoyStick::Hide() {
    if (engine::input::TouchStick* stick = JoyStickControl.Get()) stick->object().SetActive(false);
}

void Setting_JoyStickConfig::Show(bool isCallback) {
    if (engine::scene::Object* p = Panel.Get()) p->SetActive(true);
    _isCallback = isCallback;
    if (engine::scene::Object* t = Tick.Get()) t->SetActive(frame::ZarnSave::IsDragJoyStick());
}

void Setting_JoyStickConfig::Hide() {
    if (engine::scene::Object* p = Panel.Get()) p->SetActive(false);
}

void Setting_JoyStickConfig::OnClickCheckBox() {
    // Writes the opposite of the saved option as 0 or 1. The tick then reads the save again, so it
    // shows what was stored, and DragChanged is raised last, when listeners can already read the
    // new value.
    frame::ZarnSave::SetJoyStickDrag(frame::ZarnSave::IsDragJoyStick() ? 0 : 1);
    if (engine::scene::Object* t = Tick.Get()) t->SetActive(frame::ZarnSave::IsDragJoyStick());
    if (_isCallback) DragChanged.Raise();
}

}  // namespace game::player
