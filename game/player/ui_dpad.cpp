/*
 * Lights an on-screen pad from the left stick, anew on each Update. Light first puts the parts
 * back to idle, then walks a constant table whose rows pair a test on the stick with the parts to
 * show and to colour. Awake shows or hides the pad together with its touch control by the saved
 * control setting, where 0 selects this pad.
 */
#include "game/player/ui_dpad.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/save/zarn_save.h"

namespace game::player {

namespace {
using Part = engine::scene::Handle<engine::ui::Image> UI_DPad::*;

// The lighting table, checked row by row: every matching row lights its parts.
struct Row {
    // The parts are pointers to members, so one constant table serves any UI_DPad. Unused places
    // hold nullptr, which Light skips.
    bool (*matches)(glm::vec2 s);
    Part lit[3];
    Part shown[2];
};
bool Left(float x) {
    return x >= -1.0f && x < 0.0f;
}
bool Right(float x) {
    return x > 0.0f && x <= 1.0f;
}
// Both ends are excluded because the upper rows take 0.5 and the bottom row takes -0.5. No two
// rows therefore match the same stick: (-0.7, 0.2) fits only the first row, (0.3, -0.5) only the
// last.
bool Middle(float y) {
    return y > -0.5f && y < 0.5f;
}

const Row kRows[] = {
    {[](glm::vec2 s) { return Left(s.x) && Middle(s.y); },
     {&UI_DPad::PadLeft, &UI_DPad::PadTopLeft, nullptr},
     {&UI_DPad::PadTopLeft, nullptr}},
    {[](glm::vec2 s) { return Left(s.x) && s.y >= 0.5f; },
     {&UI_DPad::PadTop, &UI_DPad::PadTopLeft, &UI_DPad::PadTopRight},
     {&UI_DPad::PadTopLeft, &UI_DPad::PadTopRight}},
    {[](glm::vec2 s) { return Right(s.x) && Middle(s.y); },
     {&UI_DPad::PadRight, &UI_DPad::PadTopRight, nullptr},
     {&UI_DPad::PadTopRight, nullptr}},
    {[](glm::vec2 s) { return Right(s.x) && s.y >= 0.5f; },
     {&UI_DPad::PadTop, &UI_DPad::PadTopRight, &UI_DPad::PadTopLeft},
     {&UI_DPad::PadTopRight, &UI_DPad::PadTopLeft}},
    {[](glm::vec2 s) { return s.x >= -1.0f && s.x <= 1.0f && s.y <= -0.5f; },
     {&UI_DPad::PadBottom, nullptr, nullptr},
     {nullptr, nullptr}},
};
}  // namespace

void UI_DPad::Awake() {
    MonoBase::Awake();
    if (frame::ZarnSave::GetSettingControlIndex() == 0)
        Show();
    else
        Hide();  // the joystick has the screen
}

void UI_DPad::Show() {
    if (engine::scene::Object* p = Panel.Get()) p->SetActive(true);
    if (engine::scene::Object* j = JoyStickControl.Get()) j->SetActive(true);
}

void UI_DPad::Hide() {
    if (engine::scene::Object* p = Panel.Get()) p->SetActive(false);
    if (engine::scene::Object* j = JoyStickControl.Get()) j->SetActive(false);
}

// The two top corners are also deactivated, not just recoloured, since they appear only while a
// matching row lists them as shown.
void UI_DPad::ResetDPad() {
    for (Part part : {&UI_DPad::PadLeft, &UI_DPad::PadRight, &UI_DPad::PadTop, &UI_DPad::PadBottom,
                      &UI_DPad::PadTopLeft, &UI_DPad::PadTopRight})
        if (engine::ui::Image* img = (this->*part).Get()) img->color = ColorValueIdle;
    for (Part part : {&UI_DPad::PadTopLeft, &UI_DPad::PadTopRight})
        if (engine::ui::Image* img = (this->*part).Get()) img->object().SetActive(false);
}

void UI_DPad::Light(glm::vec2 stick) {
    // Without this reset, parts lit by the previous stick value would stay lit. A centred stick
    // (0, 0) matches no row, so the pad is left idle with its corners hidden.
    ResetDPad();
    for (const Row& row : kRows) {
        if (!row.matches(stick)) continue;
        for (Part part : row.shown)
            if (part)
                if (engine::ui::Image* img = (this->*part).Get()) img->object().SetActive(true);
        for (Part part : row.lit)
            if (part)
                if (engine::ui::Image* img = (this->*part).Get()) img->color = ColorValuePress;
    }
}

void UI_DPad::Update() {
    Light(engine::input::Input::Get().leftStick());
}

}  // namespace game::player
