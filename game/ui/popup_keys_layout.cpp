#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_keys.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_style.h"

// The layout of PopupKeys, beside the class.
namespace game::ui {

using engine::scene::Object;
using namespace popup_layout;
using S = UiStyle;

namespace {
constexpr float kRowStep = 106.0f;
constexpr float kTopRow = 275.0f;
constexpr int kPerColumn = 5;
constexpr glm::vec2 kBindButton{220.0f, 92.0f};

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
    Frame f = MakeFrame(canvas, "PopupKeys", {1600.0f, 1020.0f}, "KEYS");
    auto* keys = f.root->AddBehaviour<PopupKeys>();
    keys->PopupBase = f.popup;
    for (int column = 0; column < 2; ++column) {
        const float c = column == 0 ? -390.0f : 390.0f;
        Label(f.window, "TxtKeyboard", "KEYBOARD", S::kSmall + 2.0f, {c + 10.0f, kTopRow + 75.0f}, 220.0f,
              engine::ui::TextAnchor::MiddleCenter);
        Label(f.window, "TxtPad", "PAD", S::kSmall + 2.0f, {c + 240.0f, kTopRow + 75.0f}, 220.0f,
              engine::ui::TextAnchor::MiddleCenter);
    }
    for (int i = 0; i < frame::KeyBindings::kCount; ++i) {
        const auto action = static_cast<frame::BindAction>(i);
        const std::string name(frame::KeyBindings::Name(action));
        const float c = i < kPerColumn ? -390.0f : 390.0f;
        const float y = kTopRow - kRowStep * static_cast<float>(i % kPerColumn);
        Label(f.window, "Label_" + name, std::string(frame::KeyBindings::Title(action)), S::kBody,
              {c - 240.0f, y}, 260.0f, engine::ui::TextAnchor::MiddleLeft);
        Object* key = S::Button(f.window, "Key_" + name, "-", S::kBlue, kBindButton);
        S::Rect(key).At({c + 10.0f, y});
        keys->TxtKeys.emplace_back(Caption(key));
        const engine::scene::Handle<PopupKeys> h(keys);
        Bind(key, [h, i] {
            if (PopupKeys* k = h.Get()) k->OnClickKey(i);
        });
        if (i == 0) MainButton(key);
        // A pad moves with its left stick; there is no button to bind.
        if (!frame::KeyBindings::PadBindable(action)) {
            keys->TxtPads.emplace_back();
            Label(f.window, "Pad_" + name, "STICK", S::kSmall + 2.0f, {c + 240.0f, y}, 220.0f,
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
    // The pad's rumble on deaths, high landings and the finish, in the last row.
    const float rumbleY = kTopRow - kRowStep * static_cast<float>(kPerColumn - 1);
    Label(f.window, "Label_rumble", "RUMBLE", S::kBody, {150.0f, rumbleY}, 260.0f,
          engine::ui::TextAnchor::MiddleLeft);
    Object* rumble = S::Button(f.window, "OnClickRumble", "OFF", S::kGreen, kBindButton);
    S::Rect(rumble).At({630.0f, rumbleY});
    keys->ButtonRumble = rumble;
    keys->TxtRumble = Caption(rumble);
    Bind(rumble, keys, &PopupKeys::OnClickRumble);
    // Reduced motion, in a row of its own under the bindings.
    const float motionY = rumbleY - kRowStep;
    Label(f.window, "Label_motion", "REDUCED MOTION", S::kBody, {-500.0f, motionY}, 520.0f,
          engine::ui::TextAnchor::MiddleLeft);
    Object* motion = S::Button(f.window, "OnClickMotion", "OFF", S::kGreen, kBindButton);
    S::Rect(motion).At({-150.0f, motionY});
    keys->ButtonMotion = motion;
    keys->TxtMotion = Caption(motion);
    Bind(motion, keys, &PopupKeys::OnClickMotion);
    keys->TxtMessage = Line(f.window, "TxtMessage", "", S::kBody, S::kInk, -340.0f, 1400.0f);
    Object* reset = S::Button(f.window, "OnClickReset", "RESET TO DEFAULTS", S::kRed, {560.0f, 104.0f});
    S::Rect(reset).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).At({0.0f, 32.0f});
    Bind(reset, keys, &PopupKeys::OnClickReset);
    Object* close = CloseButton(f.window);
    Bind(close, keys, &PopupKeys::Hide);
    BindBackTo(f.popup, close);
    return keys;
}

}  // namespace game::ui
