#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/kit/input_actions.h"

namespace game::frame {

// The actions a player may bind to keys and pad buttons of their own.
enum class BindAction { Forward, Backward, Left, Right, Jump, Sprint, Pause, View, Back, Count };

// One action's key and pad button; 0 or none: unbound on that device.
struct Binding {
    engine::input::Key key = 0;
    std::optional<engine::input::PadButton> pad;
};

// The player's bindings, stored under "key_bindings" as JSON text by key and button names
// ({"jump": {"key": "Space", "pad": "a"}, ...}), read on first use and after each change.
// A key or button serves one action at most; the arrows, Tab, Enter, F11 and the phone's back
// key, and the pad's D-pad and guide button, work the menus and stay as they are. Movement
// also keeps the arrows; looking stays on the mouse and the right stick.
class KeyBindings {
  public:
    static constexpr int kCount = static_cast<int>(BindAction::Count);

    static const Binding& Get(BindAction action);
    static Binding Default(BindAction action);
    // Whether a pad button can do the action (movement is the left stick's).
    static bool PadBindable(BindAction action);
    // Empty when bound, else why not ("J is already JUMP"); nothing changes then.
    static std::string SetKey(BindAction action, engine::input::Key key);
    static std::string SetPad(BindAction action, engine::input::PadButton button);
    static void ResetToDefaults();
    // Forgets what was read, so the next use reads the store again (a new process, a test).
    static void Reload();

    // The caption of an action on the keys screen ("JUMP"), its stored name ("jump").
    static std::string_view Title(BindAction action);
    static std::string_view Name(BindAction action);
    // What a binding shows: the key's or button's name in capitals, or "-".
    static std::string KeyCaption(BindAction action);
    static std::string PadCaption(BindAction action);

    // The movement kit's actions with these bindings (the arrows still move).
    static engine::kit::InputActions Actions();
    // Rises with every change, so holders of Actions() know to take them again.
    static std::uint64_t Version();
    // Something else the player's body reads changed (an assist): Version rises all the same.
    static void Changed();

    // This frame's press of an action by its key or its pad button.
    static bool Pressed(const engine::input::Input& in, BindAction action);

  private:
    static void Save();
};

}  // namespace game::frame
