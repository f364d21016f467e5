/*
 * Turns stored JSON text into one key and one pad button per action, and refuses changes that
 * would give two actions the same one. A single State serves the whole class: its first use fills
 * in the defaults, lays the stored entries over them and clears clashes. SetKey and SetPad check a
 * request against that state, then write the whole document back through ZarnSave and raise the
 * version. Actions() builds the movement kit's lists from the same bindings, so a holder compares
 * Version() and builds them again once it has risen.
 */
#include "game/save/key_bindings.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/json_input.h"
#include "engine/core/log.h"
#include "game/i18n/localization.h"
#include "game/save/zarn_save.h"

namespace game::frame {

namespace {
using engine::input::Input;
using engine::input::Key;
using engine::input::PadButton;

// Rows are indexed by the BindAction value, so the table must keep the enum's order; swapping two
// rows would hand each action the other's stored name and defaults.
struct Row {
    std::string_view name, title, key;
    std::optional<PadButton> pad;
};
// NOTE: the names are stored; rename one and the stored binding of it is lost.
constexpr std::array<Row, KeyBindings::kCount> kRows = {{
    {"forward", "FORWARD", "W", std::nullopt},
    {"backward", "BACKWARD", "S", std::nullopt},
    {"left", "LEFT", "A", std::nullopt},
    {"right", "RIGHT", "D", std::nullopt},
    {"jump", "JUMP", "Space", PadButton::South},
    {"sprint", "SPRINT", "Left Shift", PadButton::LeftStick},
    {"pause", "PAUSE", "P", PadButton::Start},
    {"view", "VIEW", "V", PadButton::North},
    {"back", "BACK", "Escape", PadButton::East},
}};

struct State {
    bool loaded = false;
    std::array<Binding, KeyBindings::kCount> bindings{};
    // Starts at 1, so a holder that begins at 0 takes the actions on its first comparison.
    std::uint64_t version = 1;
};
State& S() {
    static State s;
    return s;
}

bool Reserved(Key key) {
    // Escape is not listed because it is Back's default: reserving it would make Load clear that
    // binding whenever a stored document is read.
    static const std::array<Key, 9> reserved = {
        Input::KeyNamed("Up"),           Input::KeyNamed("Down"), Input::KeyNamed("Left"),
        Input::KeyNamed("Right"),        Input::KeyNamed("Tab"),  Input::KeyNamed("Return"),
        Input::KeyNamed("Keypad Enter"), Input::KeyNamed("F11"),  Input::KeyNamed("AC Back")};
    return std::find(reserved.begin(), reserved.end(), key) != reserved.end();
}

bool Reserved(PadButton b) {
    return b == PadButton::DpadUp || b == PadButton::DpadDown || b == PadButton::DpadLeft ||
           b == PadButton::DpadRight || b == PadButton::Guide;
}

std::string Upper(std::string s) {
    // The unsigned char parameter matters: toupper is undefined for the negative values a plain
    // char may give for bytes outside ASCII.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// The stored bindings over the defaults; a damaged text or entry keeps the defaults, one
// log line, and two actions claiming one key keep the first.
void Load() {
    State& s = S();
    // Set before reading, so a damaged text is tried and logged once, not on every use.
    s.loaded = true;
    for (int i = 0; i < KeyBindings::kCount; ++i)
        s.bindings[static_cast<std::size_t>(i)] = KeyBindings::Default(static_cast<BindAction>(i));
    const std::string text = ZarnSave::GetKeyBindings();
    if (text.empty()) return;
    std::string error;
    const auto doc = engine::core::ParseJson(text, {1 << 14, 4}, &error);
    if (!doc || !doc->is_object()) {
        engine::core::Log("[KeyBindings] - stored bindings unreadable, defaults kept: " + error);
        return;
    }
    // Works on a copy of the defaults, so an action the document does not mention keeps its
    // default key and button.
    std::array<Binding, KeyBindings::kCount> read = s.bindings;
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        const auto it = doc->find(std::string(kRows[static_cast<std::size_t>(i)].name));
        if (it == doc->end() || !it->is_object()) continue;
        Binding& b = read[static_cast<std::size_t>(i)];
        // An empty string means unbound on purpose, while an unknown name or a value that is not a
        // string keeps the default.
        if (const auto k = it->find("key"); k != it->end() && k->is_string())
            b.key =
                k->get<std::string>().empty() ? 0 : Input::KeyFromName(k->get<std::string>()).value_or(b.key);
        if (const auto p = it->find("pad"); p != it->end()) {
            if (p->is_null())
                b.pad.reset();
            else if (p->is_string())
                b.pad = Input::PadButtonFromName(p->get<std::string>())
                            .value_or(b.pad.value_or(PadButton::Count));
            // An unknown name falls back to the default button; where there is no default, Count
            // stands in for it and becomes none again here.
            if (b.pad == PadButton::Count) b.pad.reset();
        }
    }
    // A key or button taken twice (a hand-edited store) or reserved goes back to nothing.
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        Binding& b = read[static_cast<std::size_t>(i)];
        // Only earlier rows are compared, and they win even with a mere default: a document
        // holding just {"jump": {"key": "W"}} leaves jump without a key, because forward still has
        // W.
        for (int j = 0; j < i; ++j) {
            const Binding& o = read[static_cast<std::size_t>(j)];
            if (b.key && b.key == o.key) b.key = 0;
            if (b.pad && b.pad == o.pad) b.pad.reset();
        }
        if (b.key && Reserved(b.key)) b.key = 0;
        // Done before later rows are compared, so a button stored for a movement action is dropped
        // here and does not take it from a later action.
        if (b.pad && (Reserved(*b.pad) || !KeyBindings::PadBindable(static_cast<BindAction>(i))))
            b.pad.reset();
    }
    s.bindings = read;
}

// Every reader and setter comes through here first; a setter that skipped it would save over
// stored bindings that had not been read yet.
State& Loaded() {
    State& s = S();
    if (!s.loaded) Load();
    return s;
}
}  // namespace

// The reference points into the shared state, so a later rebind shows through it; copy the Binding
// to keep the old one.
const Binding& KeyBindings::Get(BindAction action) {
    return Loaded().bindings[static_cast<std::size_t>(action)];
}

// Reads only the table and not the state, which lets Load call it while the state is still being
// filled.
Binding KeyBindings::Default(BindAction action) {
    const Row& r = kRows[static_cast<std::size_t>(action)];
    return {Input::KeyNamed(r.key), r.pad};
}

bool KeyBindings::PadBindable(BindAction action) {
    return action != BindAction::Forward && action != BindAction::Backward && action != BindAction::Left &&
           action != BindAction::Right;
}

std::string_view KeyBindings::Title(BindAction action) {
    // The caption in the player's language, under "keys.action.<stored name>".
    return i18n::Tr(std::string("keys.action.") + std::string(kRows[static_cast<std::size_t>(action)].name));
}

std::string_view KeyBindings::Name(BindAction action) {
    return kRows[static_cast<std::size_t>(action)].name;
}

std::string KeyBindings::KeyCaption(BindAction action) {
    const Key k = Get(action).key;
    return k ? Upper(Input::KeyName(k)) : "-";
}

std::string KeyBindings::PadCaption(BindAction action) {
    const auto& p = Get(action).pad;
    return p ? Upper(Input::PadButtonName(*p)) : "-";
}

// Each check returns before the state is touched. A taken key is refused, not swapped: asking for
// W on Jump while Forward holds it returns a text naming Forward. Giving an action the key it
// already has passes, since its own row is skipped, and saves again. Key 0 is refused, so this
// cannot unbind.
std::string KeyBindings::SetKey(BindAction action, Key key) {
    State& s = Loaded();
    const std::string name = Upper(Input::KeyName(key));
    if (key == 0 || name.empty()) return i18n::Tr("keys.cannot_bind");
    if (Reserved(key)) return i18n::TrFormat("keys.reserved", {{"key", name}});
    for (int i = 0; i < kCount; ++i)
        if (i != static_cast<int>(action) && s.bindings[static_cast<std::size_t>(i)].key == key)
            return i18n::TrFormat(
                "keys.taken", {{"key", name}, {"action", std::string(Title(static_cast<BindAction>(i)))}});
    s.bindings[static_cast<std::size_t>(action)].key = key;
    Save();
    return {};
}

std::string KeyBindings::SetPad(BindAction action, PadButton button) {
    State& s = Loaded();
    const std::string name = Upper(Input::PadButtonName(button));
    if (!PadBindable(action))
        return i18n::TrFormat("keys.left_stick", {{"action", std::string(Title(action))}});
    if (Reserved(button)) return i18n::TrFormat("keys.reserved", {{"key", name}});
    // An action without a button holds none, which equals no button, so it does not block the
    // request.
    for (int i = 0; i < kCount; ++i)
        if (i != static_cast<int>(action) && s.bindings[static_cast<std::size_t>(i)].pad == button)
            return i18n::TrFormat(
                "keys.taken", {{"key", name}, {"action", std::string(Title(static_cast<BindAction>(i)))}});
    s.bindings[static_cast<std::size_t>(action)].pad = button;
    Save();
    return {};
}

void KeyBindings::ResetToDefaults() {
    State& s = Loaded();
    for (int i = 0; i < kCount; ++i)
        s.bindings[static_cast<std::size_t>(i)] = Default(static_cast<BindAction>(i));
    Save();
}

// The store is read on the next use, not here; the version rises at once so that holders of
// Actions() come back for it.
void KeyBindings::Reload() {
    S().loaded = false;
    ++S().version;
}

void KeyBindings::Save() {
    State& s = S();
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (int i = 0; i < kCount; ++i) {
        const Binding& b = s.bindings[static_cast<std::size_t>(i)];
        // Unbound is written as an empty string and null, not left out: Load gives a missing entry
        // its default, so an omitted one would come back bound.
        out[std::string(kRows[static_cast<std::size_t>(i)].name)] = {
            {"key", b.key ? Input::KeyName(b.key) : ""},
            {"pad", b.pad ? nlohmann::ordered_json(Input::PadButtonName(*b.pad)) : nlohmann::ordered_json()}};
    }
    ZarnSave::SetKeyBindings(out.dump());
    ++s.version;
}

void KeyBindings::Changed() {
    ++S().version;
}

std::uint64_t KeyBindings::Version() {
    // Loading does not raise the version by itself; Reload has already done so.
    Loaded();
    return S().version;
}

engine::kit::InputActions KeyBindings::Actions() {
    engine::kit::InputActions a = engine::kit::InputActions::Defaults();
    // The player's key comes first, then the arrow. Key 0 is not passed on, so Forward without a
    // key of its own still moves by Up.
    auto keys = [](BindAction action, Key arrow) {
        std::vector<Key> out;
        if (const Key k = Get(action).key) out.push_back(k);
        if (arrow) out.push_back(arrow);
        return out;
    };
    a.forward = keys(BindAction::Forward, Input::KeyNamed("Up"));
    a.back = keys(BindAction::Backward, Input::KeyNamed("Down"));
    a.left = keys(BindAction::Left, Input::KeyNamed("Left"));
    a.right = keys(BindAction::Right, Input::KeyNamed("Right"));
    a.jump = keys(BindAction::Jump, 0);
    a.sprint = keys(BindAction::Sprint, 0);
    // The right shift sprints too while the left one does.
    if (Get(BindAction::Sprint).key == Input::KeyNamed("Left Shift"))
        a.sprint.push_back(Input::KeyNamed("Right Shift"));
    auto pad = [](BindAction action) {
        std::vector<PadButton> out;
        if (const auto& p = Get(action).pad) out.push_back(*p);
        return out;
    };
    a.jumpPad = pad(BindAction::Jump);
    a.sprintPad = pad(BindAction::Sprint);
    // Crouching keeps its keys; on a pad it would take the back button, so it has none there.
    a.crouchPad.clear();
    // A key taken by another action does not also crouch.
    std::erase_if(a.crouch, [](Key k) {
        // Looks through all the actions, including Pause, View and Back, which have no list in the
        // kit but could still share a key with crouch.
        for (int i = 0; i < kCount; ++i)
            if (Get(static_cast<BindAction>(i)).key == k) return true;
        return false;
    });
    return a;
}

// Tests the binding alone, so the arrows added in Actions() do not count as movement presses here.
// An unbound device is skipped before it is asked.
bool KeyBindings::Pressed(const Input& in, BindAction action) {
    const Binding& b = Get(action);
    return (b.key && in.GetKeyDown(b.key)) || (b.pad && in.GetPadButtonDown(*b.pad));
}

}  // namespace game::frame
