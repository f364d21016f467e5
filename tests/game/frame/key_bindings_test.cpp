/*
 * Checks the rules for rebinding keys and pad buttons: which changes are refused and with what
 * text, and what a reload makes of damaged stored text. The calls are static, so a test carries
 * state from one step to the next, and the order of the steps matters. Reload reads the store
 * again, which tells a binding that was stored from one that was only set in memory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/save/key_bindings.h"
#include "tests/game/frame/frame_fixture.h"

namespace {

using engine::input::Input;
using engine::input::PadButton;
using game::frame::BindAction;
using game::frame::KeyBindings;

class KeyBindingsTest : public testing_support::FrameTest {};

engine::input::Key K(const char* name) {
    return Input::KeyNamed(name);
}

TEST_F(KeyBindingsTest, ABindingIsStoredRefusedWhereTakenOrReservedAndResetToTheDefaults) {
    EXPECT_EQ(KeyBindings::Get(BindAction::Jump).key, K("Space"));
    EXPECT_EQ(KeyBindings::Get(BindAction::Back).pad, PadButton::East);
    // Only a rise is checked below, not its size, so the number may step by any amount.
    const std::uint64_t before = KeyBindings::Version();
    EXPECT_EQ(KeyBindings::SetKey(BindAction::Jump, K("J")), "");
    EXPECT_GT(KeyBindings::Version(), before);
    struct Refusal {
        BindAction action;
        const char* key;
        std::string why;
    };
    // Jump has already moved to J, so the rows cover a clash with a changed binding, a clash with
    // a default, and two menu keys.
    for (const Refusal& r :
         {Refusal{BindAction::Forward, "J", "J is already JUMP"},
          Refusal{BindAction::Sprint, "W", "W is already FORWARD"},
          Refusal{BindAction::Jump, "Return", "RETURN works the menus and cannot be bound"},
          Refusal{BindAction::Back, "Up", "UP works the menus and cannot be bound"}})
        EXPECT_EQ(KeyBindings::SetKey(r.action, K(r.key)), r.why);
    EXPECT_EQ(KeyBindings::SetPad(BindAction::View, PadButton::East), "B is already BACK");
    EXPECT_EQ(KeyBindings::SetPad(BindAction::Jump, PadButton::DpadUp),
              "DPUP works the menus and cannot be bound");
    // West itself is free, as the next call shows by giving it to View, so this refusal comes from
    // the action and not from the button.
    EXPECT_EQ(KeyBindings::SetPad(BindAction::Forward, PadButton::West), "FORWARD is the left stick's");
    EXPECT_EQ(KeyBindings::SetPad(BindAction::View, PadButton::West), "");
    EXPECT_EQ(KeyBindings::Get(BindAction::Forward).key, K("W"));  // refusals changed nothing

    // The next run reads them back; the movement kit jumps with J and no longer with Space.
    KeyBindings::Reload();
    EXPECT_EQ(KeyBindings::Get(BindAction::Jump).key, K("J"));
    EXPECT_EQ(KeyBindings::PadCaption(BindAction::View), "X");
    const auto actions = KeyBindings::Actions();
    EXPECT_EQ(actions.jump, (std::vector<engine::input::Key>{K("J")}));
    // Up goes along with the bound W although SetKey refuses it as a menu key: the movement list
    // holds more than the player's own choice.
    EXPECT_EQ(actions.forward, (std::vector<engine::input::Key>{K("W"), K("Up")}));
    EXPECT_EQ(actions.jumpPad, (std::vector<PadButton>{PadButton::South}));

    KeyBindings::ResetToDefaults();
    KeyBindings::Reload();
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        const auto a = static_cast<BindAction>(i);
        EXPECT_EQ(KeyBindings::Get(a).key, KeyBindings::Default(a).key) << KeyBindings::Name(a);
        EXPECT_EQ(KeyBindings::Get(a).pad, KeyBindings::Default(a).pad) << KeyBindings::Name(a);
    }
}

TEST_F(KeyBindingsTest, ADamagedOrHandEditedStoreFallsBackActionByAction) {
    struct Case {
        std::string stored;
        const char* jumpKey;  // what jump reads back
        const char* forwardKey;
    };
    for (const Case& c : {
             Case{"not json", "Space", "W"},
             Case{R"({"jump": {"key": "Nonsense Key"}})", "Space", "W"},
             // Two actions on one key: the first keeps it, the other is unbound.
             Case{R"({"forward": {"key": "J"}, "jump": {"key": "J"}})", "", "J"},
             Case{R"({"jump": {"key": "Up", "pad": "dpup"}, "forward": 7})", "", "W"},
         }) {
        // Writes past the checks in SetKey, so Reload alone must deal with clashes, menu keys and
        // wrong types.
        game::frame::ZarnSave::SetKeyBindings(c.stored);
        KeyBindings::Reload();
        // An unknown key name gives Jump its default back, while a clash or a menu key leaves it
        // unbound.
        EXPECT_EQ(KeyBindings::Get(BindAction::Jump).key, K(c.jumpKey)) << c.stored;
        EXPECT_EQ(KeyBindings::Get(BindAction::Forward).key, K(c.forwardKey)) << c.stored;
    }
    // Looks at the last row only, whose "dpup" is a menu button.
    EXPECT_FALSE(KeyBindings::Get(BindAction::Jump).pad.has_value());
}

}  // namespace
