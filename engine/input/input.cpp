/*
 * Holds the input state of the current frame for the whole game, reached through one registered
 * instance. Writers change a held state and, when it really changes, append an edge to a list for
 * this frame; readers look at either. EndFrame wipes the edges and keeps the held states, so it
 * must run after game code has read them. Presses and firm stick pushes also decide the active
 * device, which in turn decides whether the stick getters answer from a pad or from the virtual
 * sticks.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>

#include <SDL.h>

namespace engine::input {

namespace {
// Set by the constructor and cleared by the destructor; it does not own the object.
Input* gInput = nullptr;

std::string Lower(std::string_view s) {
    std::string out(s);
    // Taken as unsigned char because std::tolower is undefined for negative values, which plain
    // char can give for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
}  // namespace

Input::Input() {
    assert(gInput == nullptr);
    gInput = this;
}

Input::~Input() {
    gInput = nullptr;
}

Input& Input::Get() {
    assert(gInput != nullptr);
    return *gInput;
}

bool Input::Exists() {
    return gInput != nullptr;
}

// Lowers the name, swaps an alias for SDL's own name, then asks SDL, which ignores case. "Ctrl"
// becomes "ctrl", then "Left Ctrl"; "W" finds no alias and goes to SDL as "w".
std::optional<Key> Input::KeyFromName(std::string_view name) {
    // Short aliases that scripts like to use.
    static const std::unordered_map<std::string, std::string> aliases = {
        {"shift", "Left Shift"}, {"lshift", "Left Shift"}, {"rshift", "Right Shift"}, {"ctrl", "Left Ctrl"},
        {"lctrl", "Left Ctrl"},  {"esc", "Escape"},        {"enter", "Return"},       {"up", "Up"},
        {"down", "Down"},        {"left", "Left"},         {"right", "Right"},        {"back", "AC Back"},
    };
    std::string key = Lower(name);
    if (auto it = aliases.find(key); it != aliases.end()) key = it->second;
    const SDL_Keycode code = SDL_GetKeyFromName(key.c_str());
    if (code == SDLK_UNKNOWN) return std::nullopt;
    return static_cast<Key>(code);
}

std::string Input::KeyName(Key key) {
    if (key == 0) return {};
    // SDL may reuse this buffer on a later call, so the name is returned as a copy.
    const char* name = SDL_GetKeyName(static_cast<SDL_Keycode>(key));
    return name ? name : "";
}

std::optional<PadButton> Input::PadButtonFromName(std::string_view name) {
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(Lower(name).c_str());
    // SDL's button order is the order of PadButton.
    if (b == SDL_CONTROLLER_BUTTON_INVALID || b >= static_cast<int>(PadButton::Count)) return std::nullopt;
    // The range check above also drops SDL's extra buttons past the D-pad, whose numbers would
    // index beyond Gamepad::buttons.
    return static_cast<PadButton>(b);
}

std::string Input::PadButtonName(PadButton button) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    return name ? name : "";
}

bool Input::GetKey(Key key) const {
    // Looked up with find so that asking about a key never seen adds no entry; such a key counts
    // as up.
    auto it = keys_.find(key);
    return it != keys_.end() && it->second;
}

bool Input::GetKeyDown(Key key) const {
    return std::find(pressed_.begin(), pressed_.end(), key) != pressed_.end();
}

bool Input::GetKeyUp(Key key) const {
    return std::find(released_.begin(), released_.end(), key) != released_.end();
}

// Repeats of the same state return early, so a held key's auto-repeat makes no new edges. A key
// tapped within one frame ends up in both lists while GetKey already says false.
void Input::SetKey(Key key, bool down) {
    bool& state = keys_[key];
    if (state == down) return;
    if (down) activeDevice_ = Device::KeyboardMouse;
    state = down;
    (down ? pressed_ : released_).push_back(key);
}

void Input::ConsumeKeyDown(Key key) {
    // Only the edge goes: GetKey stays true, and the press cannot come back until the key has been
    // released.
    std::erase(pressed_, key);
}

void Input::ConsumePadButtonDown(PadButton button) {
    std::erase(padPressed_, button);
}

void Input::PointerDown(int id, glm::vec2 position) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    if (it == pointers_.end()) {
        // Starting the record at the landing point makes the delta added below zero, so a new
        // finger does not jump.
        pointers_.push_back(Pointer{id, position, {0, 0}, false, false, false});
        // push_back may have moved the vector's storage, so the iterator is taken afresh.
        it = pointers_.end() - 1;
    }
    it->delta += position - it->position;
    it->position = position;
    it->down = true;
    it->pressedThisFrame = true;
    // A finger brings the touch controls back; the mouse counts as a finger only for the
    // controls that read it, not as a touch device.
    activeDevice_ =
        id == 0 ? (activeDevice_ == Device::Gamepad ? Device::KeyboardMouse : activeDevice_) : Device::Touch;
}

void Input::PointerMove(int id, glm::vec2 position) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    if (it == pointers_.end()) {
        // First sight of a pointer that is not down, such as a hovering mouse: there is no earlier
        // position to measure from.
        pointers_.push_back(Pointer{id, position, {0, 0}, false, false, false});
        return;
    }
    // Moves within a frame add up: 100 to 110 to 125 leaves a delta of 25.
    it->delta += position - it->position;
    it->position = position;
}

void Input::PointerUp(int id, glm::vec2 position) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    if (it == pointers_.end()) return;
    it->delta += position - it->position;
    it->position = position;
    it->down = false;
    // The pointer stays listed until EndFrame so that readers can still see the release and where
    // it happened.
    it->releasedThisFrame = true;
}

// The result points into pointers_, so it must not be kept past a call that adds or removes
// pointers.
const Pointer* Input::FindPointer(int id) const {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    return it == pointers_.end() ? nullptr : &*it;
}

namespace {
constexpr float kStickDeadZone = 0.15f;

// Radial dead zone, rescaled so that values start from 0 just past it.
glm::vec2 DeadZone(glm::vec2 v) {
    const float len = glm::length(v);
    // This return also keeps a zero length out of the division below.
    if (len <= kStickDeadZone) return glm::vec2(0.0f);
    // A length of 0.575 gives 0.425 / 0.85 = 0.5; a diagonal push longer than 1 is capped at 1.
    const float scaled = std::min(1.0f, (len - kStickDeadZone) / (1.0f - kStickDeadZone));
    return v / len * scaled;
}
}  // namespace

glm::vec2 Gamepad::leftStick() const {
    return DeadZone({axes[static_cast<int>(PadAxis::LeftX)], axes[static_cast<int>(PadAxis::LeftY)]});
}

glm::vec2 Gamepad::rightStick() const {
    return DeadZone({axes[static_cast<int>(PadAxis::RightX)], axes[static_cast<int>(PadAxis::RightY)]});
}

glm::vec2 Input::leftStick() const {
    // A pad's stick at rest leaves the virtual one its say (the course bot after a pad was used).
    if (activeDevice_ == Device::Gamepad)
        if (const Gamepad* pad = activeGamepad(); pad && pad->leftStick() != glm::vec2(0.0f))
            return pad->leftStick();
    return leftStick_;
}

glm::vec2 Input::rightStick() const {
    // Unlike the left stick, a pad's right stick at rest still wins over the virtual one.
    if (activeDevice_ == Device::Gamepad)
        if (const Gamepad* pad = activeGamepad()) return pad->rightStick();
    return rightStick_;
}

void Input::GamepadAdded(int instanceId, std::string name) {
    // A pad announced twice keeps its first record along with its axes and buttons.
    for (const Gamepad& g : gamepads_)
        if (g.instanceId == instanceId) return;
    Gamepad pad;
    pad.instanceId = instanceId;
    pad.name = std::move(name);
    gamepads_.push_back(pad);
}

void Input::GamepadRemoved(int instanceId) {
    std::erase_if(gamepads_, [instanceId](const Gamepad& g) { return g.instanceId == instanceId; });
    if (activePad_ == instanceId) {
        // The first remaining pad takes over; -1 matches no pad added later under a valid id.
        activePad_ = gamepads_.empty() ? -1 : gamepads_.front().instanceId;
        // Unplugging the pad in use gives the screen controls back.
        if (activeDevice_ == Device::Gamepad && gamepads_.empty()) activeDevice_ = Device::Touch;
    }
}

const Gamepad* Input::activeGamepad() const {
    for (const Gamepad& g : gamepads_)
        if (g.instanceId == activePad_) return &g;
    // Before any pad has been used, or when the remembered id is gone, the first one connected
    // stands in.
    return gamepads_.empty() ? nullptr : &gamepads_.front();
}

void Input::SetPadAxis(int instanceId, PadAxis axis, float value) {
    for (Gamepad& g : gamepads_) {
        if (g.instanceId != instanceId) continue;
        // Stored whatever its size, so a small push counts as soon as the pad is active by other
        // means.
        g.axes[static_cast<int>(axis)] = value;
        // Resting sticks drift a little; only a deliberate push makes the pad the active device.
        const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
        if (std::abs(value) > (trigger ? 0.3f : 0.5f)) {
            activePad_ = instanceId;
            activeDevice_ = Device::Gamepad;
        }
    }
}

void Input::SetPadButton(int instanceId, PadButton button, bool down) {
    for (Gamepad& g : gamepads_) {
        if (g.instanceId != instanceId) continue;
        bool& state = g.buttons[static_cast<int>(button)];
        // Without this a repeated down event would count as a second press.
        if (state == down) return;
        state = down;
        if (down) {
            padPressed_.push_back(button);
            activePad_ = instanceId;
            activeDevice_ = Device::Gamepad;
        }
    }
}

bool Input::GetPadButton(PadButton button) const {
    for (const Gamepad& g : gamepads_)
        if (g.buttons[static_cast<int>(button)]) return true;
    return false;
}

bool Input::GetPadButtonDown(PadButton button) const {
    return std::find(padPressed_.begin(), padPressed_.end(), button) != padPressed_.end();
}

void Input::SetButton(VirtualButton button, bool down) {
    const int i = static_cast<int>(button);
    // The edge needs a change from up to down, so a control may call this every frame while held.
    if (down && !buttons_[i]) buttonsPressed_[i] = true;
    buttons_[i] = down;
    // Cancels the automatic release of an earlier PressButton: from here the caller decides when
    // the button goes up.
    buttonsReleaseLater_[i] = false;
}

void Input::PressButton(VirtualButton button) {
    const int i = static_cast<int>(button);
    buttonsPressed_[i] = true;
    buttons_[i] = true;
    buttonsReleaseLater_[i] = true;
}

std::uint64_t Input::PointerOwner(int id) const {
    auto it = owners_.find(id);
    return it == owners_.end() ? 0 : it->second;
}

void Input::SetPointerOwner(int id, std::uint64_t owner) {
    // Owner 0 means none, so the entry is erased instead of stored.
    if (owner == 0)
        owners_.erase(id);
    else
        owners_[id] = owner;
}

// Owners are dropped before the pointers are, because the loop finds lifted fingers through their
// records in pointers_. The mouse loses its owner here too while its button is up.
void Input::EndFrame() {
    ++frame_;
    // A finger that lifted belongs to no one any more.
    for (const Pointer& p : pointers_)
        if (!p.down) owners_.erase(p.id);
    padPressed_.clear();
    for (int i = 0; i < static_cast<int>(VirtualButton::Count); ++i) {
        buttonsPressed_[i] = false;
        if (buttonsReleaseLater_[i]) buttons_[i] = buttonsReleaseLater_[i] = false;
    }
    pressed_.clear();
    released_.clear();
    mouseDelta_ = glm::vec2(0.0f);
    // Counts 2, 1, 0 after a capture, so motion is ignored for the rest of that frame and the
    // whole next one.
    if (captureSettling_ > 0) --captureSettling_;
    // Fingers that lifted are forgotten; the mouse (id 0) stays known for hover.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.down && p.id != 0; });
    for (Pointer& p : pointers_) {
        p.pressedThisFrame = false;
        p.releasedThisFrame = false;
        p.delta = glm::vec2(0.0f);
    }
}

}  // namespace engine::input
