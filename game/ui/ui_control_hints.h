#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/mono_base.h"

namespace game::ui {

// The controls a player is taught: the keys, a pad's sticks and buttons, the phone's four
// arrows or its drag-anywhere stick. Each scheme is taught its own, and the teaching follows a
// change (a pad picked up, the settings' control switched) while it is on screen.
class UI_ControlHints : public frame::MonoBase {
  public:
    enum class Scheme { Keyboard, Gamepad, DPad, Joystick };
    struct Teaching {
        // Keys of the string table.
        std::string rules;                // the body of "HOW TO PLAY"
        std::array<std::string, 3> tips;  // the first course's banners on running, looking, jumping
        std::string begin;                // the first run's hint
        bool hand = false;                // the hint's hand, for the schemes steered with a finger
    };

    engine::scene::Handle<engine::ui::Text> RulesText;
    std::vector<engine::scene::Handle<engine::ui::Text>> TipTexts;  // the first three banners
    engine::scene::Handle<engine::ui::Text> BeginText;
    engine::scene::ObjectHandle BeginHand;

    // The scheme in use now: the command line's, a pad once one is used, the phone's control
    // setting.
    static Scheme Current();
    static const Teaching& For(Scheme scheme);

    void Start() override;
    void Update() override;
    Scheme shown() const { return _shown; }

  private:
    void Apply(Scheme scheme);
    Scheme _shown = Scheme::Keyboard;
    bool _applied = false;
};

}  // namespace game::ui
