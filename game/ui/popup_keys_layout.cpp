/*
 * Builds the key binding window: two columns of actions with their key and pad buttons, the
 * switches and the interface scale on the rows below, then the message line, reset and close. It
 * fills the lists PopupKeys works on by index, so TxtKeys and TxtPads must follow the order of
 * BindAction, and each switch's click carries its place in Switches. The binding captions start as
 * "-" and get their real text when PopupKeys::Show calls Refresh.
 */
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_keys.h"

#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/i18n/localization.h"
#include "game/save/zarn_save.h"
#include "game/sound/sound_manager.h"
#include "game/sound/sound_utils.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_layout.h"
#include "game/ui/setting_interface_scale.h"
#include "game/ui/ui_style.h"

// The layout of PopupKeys, beside the class.
namespace game::ui {

using engine::scene::Object;
using namespace popup_layout;
using S = UiStyle;

namespace {
// Row r lies at y = kTopRow - r * kRowStep: row 0 at 300, row 4 at -44. Bindings, switches and the
// scale row share this grid, so a new step moves them all.
constexpr float kRowStep = 86.0f;
constexpr float kTopRow = 300.0f;
constexpr int kPerColumn = 5;
constexpr glm::vec2 kBindButton{220.0f, 78.0f};

engine::ui::Text* Label(Object* parent, const std::string& name, const std::string& text, float size,
                        glm::vec2 at, float width, engine::ui::TextAnchor align) {
    Object* o = S::Node(parent, name);
    S::Rect(o).Size({width, 80.0f}).At(at);
    auto* t = S::AddText(o, text, size, S::kInk, false);
    t->alignment = align;
    t->wrap = false;
    return t;
}
}  // namespace

PopupKeys* LoopPrefabs::Keys(Object* canvas) {
    Frame f = MakeFrame(canvas, "PopupKeys", {1600.0f, 1020.0f}, i18n::Tr("keys.title"));
    auto* keys = f.root->AddBehaviour<PopupKeys>();
    keys->PopupBase = f.popup;
    for (int column = 0; column < 2; ++column) {
        // The x that a column's parts are offset from: label at c - 240, key at c + 10, pad at c +
        // 240. For the left column that gives -630, -380 and -150.
        const float c = column == 0 ? -390.0f : 390.0f;
        Label(f.window, "TxtKeyboard", i18n::Tr("keys.keyboard"), S::kSmall + 2.0f,
              {c + 10.0f, kTopRow + 58.0f}, 220.0f, engine::ui::TextAnchor::MiddleCenter);
        Label(f.window, "TxtPad", i18n::Tr("keys.pad"), S::kSmall + 2.0f, {c + 240.0f, kTopRow + 58.0f},
              220.0f, engine::ui::TextAnchor::MiddleCenter);
    }
    for (int i = 0; i < frame::KeyBindings::kCount; ++i) {
        const auto action = static_cast<frame::BindAction>(i);
        const std::string name(frame::KeyBindings::Name(action));
        // The first five actions fill the left column and later ones the right. Action 7, for
        // example, goes right on row 7 % 5 = 2, at y = 300 - 172 = 128.
        const float c = i < kPerColumn ? -390.0f : 390.0f;
        const float y = kTopRow - kRowStep * static_cast<float>(i % kPerColumn);
        Label(f.window, "Label_" + name, std::string(frame::KeyBindings::Title(action)), S::kBody,
              {c - 240.0f, y}, 260.0f, engine::ui::TextAnchor::MiddleLeft);
        Object* key = S::Button(f.window, "Key_" + name, "-", S::kBlue, kBindButton);
        S::Rect(key).At({c + 10.0f, y});
        keys->TxtKeys.emplace_back(Caption(key));
        // The click handlers keep a handle and look the popup up at each click, so a click after
        // it is gone does nothing. The captured i is the number Begin turns back into a
        // BindAction.
        const engine::scene::Handle<PopupKeys> h(keys);
        Bind(key, [h, i] {
            if (PopupKeys* k = h.Get()) k->OnClickKey(i);
        });
        if (i == 0) MainButton(key);
        // A pad moves with its left stick; there is no button to bind.
        if (!frame::KeyBindings::PadBindable(action)) {
            // The empty entry keeps one slot per action. Without it the later pad captions would
            // move up by one, and Refresh would write them on the wrong buttons.
            keys->TxtPads.emplace_back();
            Label(f.window, "Pad_" + name, i18n::Tr("keys.stick"), S::kSmall + 2.0f, {c + 240.0f, y}, 220.0f,
                  engine::ui::TextAnchor::MiddleCenter);
            continue;
        }
        Object* pad = S::Button(f.window, "Pad_" + name, "-", S::kOrange, kBindButton);
        S::Rect(pad).At({c + 240.0f, y});
        keys->TxtPads.emplace_back(Caption(pad));
        Bind(pad, [h, i] {
            if (PopupKeys* k = h.Get()) k->OnClickPad(i);
        });
    }
    // The switches, in the rows under the bindings: rumble beside jump, then two a row.
    using Assist = frame::ZarnSave::Assist;
    // Both helpers return a function holding its own copy of the assist, because it is stored in
    // Switches and called long after this layout has returned.
    auto assist = [](Assist a) { return [a] { return frame::ZarnSave::IsAssist(a); }; };
    auto setAssist = [](Assist a) { return [a](bool on) { frame::ZarnSave::SetAssist(a, on); }; };
    struct Row {
        const char* name;
        const char* label;
        int row;
        bool right;
        std::function<bool()> isOn;
        std::function<void(bool)> set;
        const char* saidOn;
        const char* saidOff;
    };
    // Rumble takes row 4 of the right column, the place a binding with index 9 would get (9 % 5 =
    // 4), so a tenth action would need the switches moved down.
    const Row rows[] = {
        {"OnClickRumble", "keys.rumble", 4, true, [] { return sound::SoundManager::IsVibrationOn(); },
         [](bool on) {
             // The setting is changed first, so the sample rumble that follows is asked for with
             // vibration already switched on.
             sound::SoundUtils::SwitchVibration(on);
             if (on) sound::SoundUtils::Rumble(sound::SoundUtils::kRumbleLanding);
         },
         "keys.rumble_on", "keys.rumble_off"},
        {"OnClickMotion", "keys.motion", 5, false, [] { return frame::ZarnSave::IsReducedMotion(); },
         [](bool on) { frame::ZarnSave::SetReducedMotion(on); }, "keys.motion_on", "keys.motion_off"},
        {"OnClickSprintToggle", "keys.sprinttoggle", 5, true, assist(Assist::SprintToggle),
         setAssist(Assist::SprintToggle), "keys.sprinttoggle_on", "keys.sprinttoggle_off"},
        {"OnClickLongCoyote", "keys.longcoyote", 6, false, assist(Assist::LongCoyote),
         setAssist(Assist::LongCoyote), "keys.longcoyote_on", "keys.longcoyote_off"},
        {"OnClickAutoJump", "keys.autojump", 6, true, assist(Assist::AutoJump), setAssist(Assist::AutoJump),
         "keys.autojump_on", "keys.autojump_off"},
    };
    for (const Row& r : rows) {
        const float y = kTopRow - kRowStep * static_cast<float>(r.row);
        const float labelX = r.right ? 290.0f : -500.0f;
        Label(f.window, std::string("Label_") + r.name, i18n::Tr(r.label), S::kBody, {labelX, y}, 520.0f,
              engine::ui::TextAnchor::MiddleLeft);
        // The word and colour given here do not depend on the setting; Refresh sets both from IsOn
        // when the popup opens.
        Object* b = S::Button(f.window, r.name, i18n::Tr("settings.off"), S::kGreen, kBindButton);
        // The switches line up with the pad buttons above them: -390 + 240 = -150 on the left and
        // 390 + 240 = 630 on the right.
        S::Rect(b).At({r.right ? 630.0f : -150.0f, y});
        // Read before the push, so it is the index of the entry about to be added: 0 for rumble,
        // up to 4 for auto jump.
        const int index = static_cast<int>(keys->Switches.size());
        // The two messages are translated here, once, since OnClickSwitch hands them to Say as
        // finished text and not as keys.
        keys->Switches.push_back({b, Caption(b), r.isOn, r.set, i18n::Tr(r.saidOn), i18n::Tr(r.saidOff)});
        const engine::scene::Handle<PopupKeys> h(keys);
        Bind(b, [h, index] {
            if (PopupKeys* k = h.Get()) k->OnClickSwitch(index);
        });
    }
    // The interface scale, on a row of its own under the switches: "<" 115 % ">".
    {
        // Row 7 gives 300 - 602 = -302, one step below the last pair of switches.
        const float y = kTopRow - kRowStep * 7.0f;
        Object* row = S::Node(f.window, "SettingInterfaceScale");
        S::Rect(row).Size({760.0f, kBindButton.y}).At({-400.0f, y});
        auto* scale = row->AddBehaviour<SettingInterfaceScale>();
        Label(row, "Label", i18n::Tr("keys.ui_scale"), S::kBody, {-180.0f, 0.0f}, 360.0f,
              engine::ui::TextAnchor::MiddleLeft);
        Object* prev = S::IconButton(row, "OnClickPrev", "icon_arrow_left", S::kBlue, kBindButton.y);
        S::Rect(prev).At({48.0f, 0.0f});
        Object* value = S::Node(row, "TxtValue");
        S::Rect(value).Size({170.0f, kBindButton.y}).At({178.0f, 0.0f});
        S::AddImage(value, "round", glm::vec4(0.90f, 0.86f, 0.78f, 1.0f), engine::ui::Image::Type::Sliced)
            ->raycastTarget = false;
        Object* figure = S::Node(value, "Text");
        S::Rect(figure).Stretch(6.0f);
        scale->TxtScale = S::AddText(figure, "", S::kBody, S::kInk, false);
        scale->TxtScale->wrap = false;
        Object* next = S::IconButton(row, "OnClickNext", "icon_arrow_right", S::kBlue, kBindButton.y);
        S::Rect(next).At({308.0f, 0.0f});
        Bind(prev, scale, &SettingInterfaceScale::OnClickPrev);
        Bind(next, scale, &SettingInterfaceScale::OnClickNext);
    }
    keys->TxtMessage = Line(f.window, "TxtMessage", "", S::kBody, S::kInk, -378.0f, 1400.0f);
    Object* reset = S::Button(f.window, "OnClickReset", i18n::Tr("keys.reset"), S::kRed, {560.0f, 92.0f});
    // Anchor and pivot are both at the bottom middle, so the button stays 10 units above the
    // window's lower edge if the window's height changes.
    S::Rect(reset).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).At({0.0f, 10.0f});
    Bind(reset, keys, &PopupKeys::OnClickReset);
    Object* close = CloseButton(f.window);
    // Closing goes through PopupKeys and not straight to PopupBase, so that a wait still running
    // is dropped as well.
    Bind(close, keys, &PopupKeys::Hide);
    BindBackTo(f.popup, close);
    return keys;
}

}  // namespace game::ui
