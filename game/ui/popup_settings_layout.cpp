/*
 * Builds the settings popup under a canvas, with one row per setting placed by hand from the top
 * of a list. Selector and Switch make the two common kinds of row control, and the sensitivity
 * slider and the joystick option are built in place. Each row's widget gets handles to the parts
 * it changes, then joins SettingList, which PopupSettings goes through to refresh them. The popup
 * for the player's keys is made here too and opened by a button in the list.
 */
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_settings.h"

#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/i18n/localization.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_keys.h"
#include "game/ui/popup_layout.h"
#include "game/ui/setting_camera_view.h"
#include "game/ui/setting_control.h"
#include "game/ui/setting_ghost.h"
#include "game/ui/setting_language.h"
#include "game/ui/setting_music.h"
#include "game/ui/setting_run_clock.h"
#include "game/ui/setting_sensitive.h"
#include "game/ui/setting_sound.h"
#include "game/ui/setting_switch.h"
#include "game/ui/ui_style.h"

// The layout of PopupSettings, beside the class.
namespace game::ui {

using engine::scene::Handle;
using engine::scene::Object;
using namespace popup_layout;
using S = UiStyle;

namespace {

// "<" value ">" selector; returns the text.
engine::ui::Text* Selector(Object* row, Object*& prev, Object*& next) {
    // Both buttons go back through the reference parameters, since the caller binds them to its
    // own widget.
    prev = S::IconButton(row, "OnClickPrev", "icon_arrow_left", S::kBlue, 96.0f);
    S::Rect(prev).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).At({-540.0f, 0.0f});
    Object* value = S::Node(row, "TxtValue");
    // Measured from the row's right edge, the next button takes 0 to 96, this box 110 to 530 and
    // the previous button 540 to 636. In a row 1060 wide that leaves 424 for the label, which is
    // 420 wide, so widening any part makes them collide.
    S::Rect(value).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Size({420.0f, 90.0f}).At({-110.0f, 0.0f});
    S::AddImage(value, "round", glm::vec4(0.90f, 0.86f, 0.78f, 1.0f), engine::ui::Image::Type::Sliced)
        ->raycastTarget = false;
    Object* label = S::Node(value, "Text");
    S::Rect(label).Stretch(8.0f);
    auto* text = S::AddText(label, "", S::kBody, S::kInk, false);
    text->wrap = false;
    next = S::IconButton(row, "OnClickNext", "icon_arrow_right", S::kBlue, 96.0f);
    S::Rect(next).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).At({0.0f, 0.0f});
    return text;
}

// One labelled row of the settings window.
Object* SettingRow(Object* list, const std::string& name, const std::string& label, float y) {
    Object* row = S::Node(list, name);
    // The anchor and pivot are at the top, so y is the distance from the list's top to the row's
    // top, and lower rows have more negative values.
    S::Rect(row).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size({1060.0f, 100.0f}).At({0.0f, y});
    Object* text = S::Node(row, "Label");
    S::Rect(text).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({420.0f, 80.0f}).At({0.0f, 0.0f});
    auto* t = S::AddText(text, label, S::kBody, S::kInk, false);
    t->alignment = engine::ui::TextAnchor::MiddleLeft;
    t->wrap = false;
    return row;
}

constexpr glm::vec4 kSwitchOn{0.12f, 0.48f, 0.16f, 1.0f};
constexpr glm::vec4 kSwitchOff{0.80f, 0.80f, 0.82f, 1.0f};

// Builds an on/off switch at the right of a row and returns its widget. T must derive from
// SettingSwitch, as the cast at the end requires; the widget sits on the track, which is also the
// button, so a tap anywhere on the track toggles it.
template <class T>
T* Switch(Object* row) {
    Object* track = S::Node(row, "OnClick");
    S::Rect(track).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Size({220.0f, 92.0f}).At({-110.0f, 0.0f});
    engine::ui::Image* face = S::AddImage(track, "round", kSwitchOff, engine::ui::Image::Type::Sliced);
    track->AddBehaviour<engine::ui::Button>();
    auto* widget = track->AddBehaviour<T>();
    // On and off read at a glance: a dark green track with its knob right and a white word
    // against a light grey one with its knob left and a dark word (4.5:1 and more for each word;
    // the two tracks apart in lightness too, not in hue alone).
    widget->Track = face;
    widget->ColorOn = kSwitchOn;
    widget->ColorOff = kSwitchOff;
    Object* on = S::Node(track, "TxtOn");
    // Each word sits on the side its knob leaves free. With the knob right at 60 it covers 20 to
    // 100, and this word covers -106 to 14; the off word mirrors that.
    S::Rect(on).Size({120.0f, 80.0f}).At({-46.0f, 0.0f});
    S::AddText(on, i18n::Tr("settings.on"), S::kBody, S::kWhite, false);
    Object* off = S::Node(track, "TxtOff");
    S::Rect(off).Size({120.0f, 80.0f}).At({46.0f, 0.0f});
    S::AddText(off, i18n::Tr("settings.off"), S::kBody, S::kInk, false);
    Object* knob = S::Node(track, "SwitchIcon");
    S::Rect(knob).Size({80.0f, 80.0f});
    S::AddImage(knob, "circle", S::kWhite)->raycastTarget = false;
    widget->SwitchIcon = knob;
    widget->PositionOn = {60.0f, 0.0f, 0.0f};
    widget->PositionOff = {-60.0f, 0.0f, 0.0f};
    widget->TxtOn = on;
    widget->TxtOff = off;
    // OnClick belongs to the base class, so the widget is passed as the base to match the method's
    // class.
    Bind(track, static_cast<SettingSwitch*>(widget), &SettingSwitch::OnClick);
    return widget;
}

}  // namespace

// isCallback is copied to every widget and also decides whether the language row is built; pass
// false for the menu's settings and true for those opened in a course.
PopupSettings* LoopPrefabs::Settings(Object* canvas, bool isCallback) {
    Frame f = MakeFrame(canvas, "PopupSettings", {1240.0f, 1030.0f}, i18n::Tr("settings.title"));
    auto* settings = f.root->AddBehaviour<PopupSettings>();
    settings->PopupBase = f.popup;
    Object* list = S::Node(f.window, "List");
    // Relative to the window's 1240 by 1030 this gives a list of 1080 by 840, lowered by 85 so
    // that its top is 180 below the window's top, under the title, and its bottom 10 above the
    // window's bottom.
    S::Rect(list).Stretch().Size({-160.0f, -190.0f}).At({0.0f, -85.0f});

    // Each Selector call overwrites these two, so bind a row's buttons before building the next
    // selector.
    Object* prev = nullptr;
    Object* next = nullptr;
    Object* viewRow = SettingRow(list, "SettingCameraView", i18n::Tr("settings.view"), 0.0f);
    auto* view = viewRow->AddBehaviour<SettingCameraView>();
    view->TxtCamera = Selector(viewRow, prev, next);
    Bind(prev, view, &SettingCameraView::OnClickPrev);
    Bind(next, view, &SettingCameraView::OnClickNext);

    Object* controlRow = SettingRow(list, "SettingControl", i18n::Tr("settings.controls"), -95.0f);
    auto* control = controlRow->AddBehaviour<SettingControl>();
    control->TxtControl = Selector(controlRow, prev, next);
    Bind(prev, control, &SettingControl::OnClickPrev);
    Bind(next, control, &SettingControl::OnClickNext);
    // The joystick's drag option, under the selector; shown for the joystick only.
    Object* config = S::Node(list, kJoyStickConfig);
    // Takes -175 to -255, which ends just above the sensitivity row at -265. Its place is kept
    // while it is hidden, so the rows below do not move when it shows.
    S::Rect(config).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size({1060.0f, 80.0f}).At({0.0f, -175.0f});
    Object* box = S::Node(config, kJoyStickCheckBox);
    S::Rect(box).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Size({72.0f, 72.0f}).At({-110.0f, 0.0f});
    // The empty box in the switches' off grey: white would melt into the paper.
    S::AddImage(box, "round", kSwitchOff, engine::ui::Image::Type::Sliced);
    box->AddBehaviour<engine::ui::Button>();
    Object* tick = S::Node(box, kJoyStickTick);
    S::Rect(tick).Size({64.0f, 64.0f});
    S::AddImage(tick, "icon_check", S::kGreen)->raycastTarget = false;
    tick->SetActive(false);
    Object* boxLabel = S::Node(config, "Label");
    S::Rect(boxLabel).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Size({760.0f, 70.0f}).At({-200.0f, 0.0f});
    auto* boxText = S::AddText(boxLabel, i18n::Tr("settings.joystick_follows"), S::kBody, S::kInk, false);
    boxText->alignment = engine::ui::TextAnchor::MiddleRight;
    config->SetActive(false);
    // The widget is handed the option's root alone; the box and the tick lie beneath it, under
    // names that come from constants, so keep both the names and the nesting.
    control->JoyStickConfig = config;

    Object* sensRow = SettingRow(list, "SettingSensitive", i18n::Tr("settings.sensitivity"), -265.0f);
    auto* sensitive = sensRow->AddBehaviour<SettingSensitive>();
    Object* track = S::Node(sensRow, "Slider");
    S::Rect(track).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Size({520.0f, 40.0f}).At({-110.0f, 0.0f});
    S::AddImage(track, "round", glm::vec4(0.78f, 0.73f, 0.64f, 1.0f), engine::ui::Image::Type::Sliced)
        ->sliceScale = 0.8f;
    Object* fill = S::Node(track, "Fill");
    S::Rect(fill).Stretch();
    S::AddImage(fill, "round", S::kBlue, engine::ui::Image::Type::Sliced)->sliceScale = 0.8f;
    Object* handle = S::Node(track, "Handle");
    S::Rect(handle).Size({76.0f, 76.0f});
    S::AddImage(handle, "circle", S::kWhite);
    auto* slider = track->AddBehaviour<engine::ui::Slider>();
    // The slider works in 0 to 1, whatever figure the text beside it shows.
    slider->minValue = 0.0f;
    slider->maxValue = 1.0f;
    slider->fillRect = fill->GetBehaviour<engine::ui::RectTransform>();
    slider->handleRect = handle->GetBehaviour<engine::ui::RectTransform>();
    Handle<SettingSensitive> sensHandle(sensitive);
    // The callback holds a handle, not a pointer, so it does nothing once the widget is gone. The
    // new value is dropped because OnChange takes none; the widget has the slider itself in its
    // Slider field.
    slider->onValueChanged = [sensHandle](float) {
        if (SettingSensitive* s = sensHandle.Get()) s->OnChange();
    };
    sensitive->Slider = slider;
    Object* sensText = S::Node(sensRow, "TxtSensitive");
    // Fills the 110 kept free at the right of the slider: 90 for the figure and a gap of 20.
    S::Rect(sensText).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Size({90.0f, 80.0f}).At({0.0f, 0.0f});
    // A deeper blue than the fill's, so the figure reads on the paper (4.5:1 and more).
    sensitive->TxtSensitive =
        S::AddText(sensText, "5", S::kHeading, glm::vec4(0.10f, 0.36f, 0.75f, 1.0f), false);

    // The rows close together, so that the run clock's and the language's fit too.
    auto* music = Switch<SettingMusic>(SettingRow(list, "SettingMusic", i18n::Tr("settings.music"), -360.0f));
    // The switch rows are 92 apart, exactly the height of a track, so neighbouring tracks touch
    // without overlapping; a smaller step would make them cover each other.
    auto* sound = Switch<SettingSound>(SettingRow(list, "SettingSound", i18n::Tr("settings.sound"), -452.0f));
    auto* ghost = Switch<SettingGhost>(SettingRow(list, "SettingGhost", i18n::Tr("settings.ghost"), -544.0f));
    auto* clock =
        Switch<SettingRunClock>(SettingRow(list, "SettingRunClock", i18n::Tr("settings.run_clock"), -636.0f));
    // This is the order in which PopupSettings refreshes the widgets. A new setting must be added
    // here as well as given a row, or it gets neither IsCallback nor a refresh.
    std::vector<SettingBase*> widgets{view, control, sensitive, music, sound, ghost, clock};
    // The language builds the menu again when it changes, so only the menu's settings offer it:
    // in a course that would end the run.
    if (!isCallback) {
        // The last row that fits: it ends at 731 + 100 = 831 in a list 840 high.
        Object* languageRow = SettingRow(list, "SettingLanguage", i18n::Tr("settings.language"), -731.0f);
        auto* language = languageRow->AddBehaviour<SettingLanguage>();
        language->TxtLanguage = Selector(languageRow, prev, next);
        Bind(prev, language, &SettingLanguage::OnClickPrev);
        Bind(next, language, &SettingLanguage::OnClickNext);
        widgets.push_back(language);
    }

    for (SettingBase* w : widgets) {
        w->IsCallback = isCallback;
        settings->SettingList.emplace_back(w);
    }
    Bind(CloseButton(f.window), settings, &PopupSettings::Hide);
    BindBack(f.popup, settings, &PopupSettings::Hide);

    // The player's own keys and pad buttons, on a screen of their own over the settings.
    const engine::scene::Handle<PopupKeys> keys(Keys(canvas));
    // Under CONTROLS, left of where the joystick's option shows.
    Object* keysButton = S::Button(list, "OnClickKeys", i18n::Tr("keys.open"), S::kBlue, {260.0f, 84.0f});
    // Takes -178 to -262, between the controls and the sensitivity rows. The joystick option's
    // label is aligned right and its box reaches back over this button, so a translation much
    // wider than 600 would run into it.
    S::Rect(keysButton).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At({0.0f, -178.0f});
    // The key popup is held by handle as well, so a tap after it is gone does nothing.
    Bind(keysButton, [keys] {
        if (PopupKeys* k = keys.Get()) k->Show();
    });
    return settings;
}

}  // namespace game::ui
