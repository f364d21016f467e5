#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine::input {

// Keys are SDL key codes; names are SDL's ("Space", "W", "Left Shift"), matched without case.
using Key = int;

// The device the player used last. On-screen touch controls hide while it is a gamepad.
enum class Device { KeyboardMouse, Touch, Gamepad };

// Buttons that on-screen controls, the driver and key or pad bindings press alike.
enum class VirtualButton { Jump, Sprint, Crouch, Count };

// Buttons of an SDL game controller, by position (South is A on most pads).
enum class PadButton {
    South,
    East,
    West,
    North,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// One connected game controller. Stick y is up/forward positive.
struct Gamepad {
    int instanceId = -1;
    std::string name;
    float axes[static_cast<int>(PadAxis::Count)] = {};
    bool buttons[static_cast<int>(PadButton::Count)] = {};
    glm::vec2 leftStick() const;   // dead zone applied
    glm::vec2 rightStick() const;  // dead zone applied
};

// One finger, or the mouse acting as one (id 0 is the mouse).
struct Pointer {
    int id = 0;
    glm::vec2 position{0.0f};  // window pixels, origin top-left
    glm::vec2 delta{0.0f};     // movement this frame
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

// Input state of the current frame: fed by the platform's event pump, the scripted driver
// and the on-screen controls, read by game code.
class Input {
  public:
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input& Get();
    static bool Exists();

    static std::optional<Key> KeyFromName(std::string_view name);
    // The same, 0 (a key never pressed) for an unknown name: for keys the code itself names.
    static Key KeyNamed(std::string_view name) { return KeyFromName(name).value_or(0); }
    // SDL's name of a key ("Space", "W"); empty for none.
    static std::string KeyName(Key key);
    // SDL's names of pad buttons ("a", "dpup", "start"), matched without case.
    static std::optional<PadButton> PadButtonFromName(std::string_view name);
    static std::string PadButtonName(PadButton button);
    // The keys and pad buttons that went down this frame, in order.
    const std::vector<Key>& keysPressed() const { return pressed_; }
    const std::vector<PadButton>& padButtonsPressed() const { return padPressed_; }

    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;  // went down this frame
    bool GetKeyUp(Key key) const;    // went up this frame
    void SetKey(Key key, bool down);
    // Forgets this frame's press of a key or pad button, for a press that something already
    // answered (a button pressed by the keys is not also a jump).
    void ConsumeKeyDown(Key key);
    void ConsumePadButtonDown(PadButton button);
    // A key or a pad button went down this frame.
    bool anyPressed() const { return !pressed_.empty() || !padPressed_.empty(); }

    // The sticks of the active device in [-1, 1]^2, x right, y forward/up: a gamepad's own
    // sticks while a gamepad is the active device, otherwise the virtual sticks that the
    // on-screen controls and the driver feed. The virtual right stick carries a touch drag
    // as this frame's movement (see TouchLook), a pad's right stick a turning rate.
    glm::vec2 leftStick() const;
    glm::vec2 rightStick() const;
    glm::vec2 virtualLeftStick() const { return leftStick_; }
    glm::vec2 virtualRightStick() const { return rightStick_; }
    void SetLeftStick(glm::vec2 v) { leftStick_ = glm::clamp(v, glm::vec2(-1.0f), glm::vec2(1.0f)); }
    void SetRightStick(glm::vec2 v) { rightStick_ = glm::clamp(v, glm::vec2(-1.0f), glm::vec2(1.0f)); }
    // True while a finger dragging on the screen writes the virtual right stick (a movement
    // per frame); otherwise it is held like a pad's stick (a turning rate).
    bool rightStickIsDrag() const { return activeDevice_ != Device::Gamepad && rightStickDrag_; }
    void SetRightStickIsDrag(bool drag) { rightStickDrag_ = drag; }

    // --- devices ---
    Device activeDevice() const { return activeDevice_; }
    void SetActiveDevice(Device d) { activeDevice_ = d; }
    bool touchOverlayVisible() const { return activeDevice_ != Device::Gamepad; }

    // --- gamepads (fed by the shell from SDL's game controller events) ---
    void GamepadAdded(int instanceId, std::string name);
    void GamepadRemoved(int instanceId);
    void SetPadAxis(int instanceId, PadAxis axis, float value);  // sticks -1..1, triggers 0..1
    void SetPadButton(int instanceId, PadButton button, bool down);
    const std::vector<Gamepad>& gamepads() const { return gamepads_; }
    // The pad used last, or null.
    const Gamepad* activeGamepad() const;
    bool GetPadButton(PadButton button) const;
    bool GetPadButtonDown(PadButton button) const;

    // --- virtual buttons ---
    void SetButton(VirtualButton button, bool down);
    // Down and up again within this frame, as a quick tap does; GetButtonDown still sees it.
    void PressButton(VirtualButton button);
    bool GetButton(VirtualButton button) const { return buttons_[static_cast<int>(button)]; }
    bool GetButtonDown(VirtualButton button) const { return buttonsPressed_[static_cast<int>(button)]; }

    // --- screen and fingers, for the on-screen controls ---
    void SetScreenSize(glm::vec2 size) { screenSize_ = size; }
    glm::vec2 screenSize() const { return screenSize_; }
    // With the mobile controls on a desktop, the mouse (pointer 0, left button) is a finger.
    void SetMouseActsAsFinger(bool on) { mouseAsFinger_ = on; }
    bool mouseActsAsFinger() const { return mouseAsFinger_; }
    // Pointers that count as fingers this frame (real fingers, and the mouse when it acts as one).
    bool IsFinger(const Pointer& p) const { return p.id != 0 || mouseAsFinger_; }
    // Which control owns a finger; 0: none.
    std::uint64_t PointerOwner(int id) const;
    void SetPointerOwner(int id, std::uint64_t owner);
    // Counts frames; on-screen controls use it to settle who takes new fingers once a frame.
    std::uint64_t frame() const { return frame_; }

    // Whether the game wants the mouse captured for looking around; the shell applies it.
    void SetPointerCaptureWanted(bool wanted) { captureWanted_ = wanted; }
    bool pointerCaptureWanted() const { return captureWanted_; }

    void PointerDown(int id, glm::vec2 position);
    void PointerMove(int id, glm::vec2 position);
    void PointerUp(int id, glm::vec2 position);
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* FindPointer(int id) const;

    // Mouse motion while the pointer is captured for looking around.
    glm::vec2 mouseDelta() const { return mouseDelta_; }
    void AddMouseDelta(glm::vec2 d) {
        if (captureSettling_ == 0) mouseDelta_ += d;
    }
    // The shell has just captured the pointer. The motion of this frame and the next is not
    // the player's look: the pointer's way to where it was clicked, and the jump of the
    // cursor to the window's centre that capturing makes; counted, the click would turn the view.
    void PointerCaptureBegan() {
        captureSettling_ = 2;
        mouseDelta_ = glm::vec2(0.0f);
    }

    // Clears this frame's edges (down/up this frame, deltas). Called at the end of each frame.
    void EndFrame();

  private:
    std::unordered_map<Key, bool> keys_;
    std::vector<Key> pressed_;
    std::vector<Key> released_;
    std::vector<Pointer> pointers_;
    glm::vec2 leftStick_{0.0f};
    glm::vec2 rightStick_{0.0f};
    glm::vec2 mouseDelta_{0.0f};
    int captureSettling_ = 0;  // frames whose mouse motion is not counted
    Device activeDevice_ = Device::KeyboardMouse;
    std::vector<Gamepad> gamepads_;
    int activePad_ = -1;  // instance id
    std::vector<PadButton> padPressed_;
    bool buttons_[static_cast<int>(VirtualButton::Count)] = {};
    bool buttonsPressed_[static_cast<int>(VirtualButton::Count)] = {};
    bool buttonsReleaseLater_[static_cast<int>(VirtualButton::Count)] = {};
    bool captureWanted_ = false;
    glm::vec2 screenSize_{1280.0f, 720.0f};
    bool mouseAsFinger_ = false;
    bool rightStickDrag_ = false;
    std::unordered_map<int, std::uint64_t> owners_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::input
