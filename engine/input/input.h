#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine::input {

// Keys are SDL key codes; names are SDL's ("Space", "W", "Left Shift"), matched without case.
using Key = int;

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

    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;  // went down this frame
    bool GetKeyUp(Key key) const;    // went up this frame
    void SetKey(Key key, bool down);

    // Virtual sticks in [-1, 1]^2: x right, y forward/up. The last writer of a frame wins.
    glm::vec2 leftStick() const { return leftStick_; }
    glm::vec2 rightStick() const { return rightStick_; }
    void SetLeftStick(glm::vec2 v) { leftStick_ = glm::clamp(v, glm::vec2(-1.0f), glm::vec2(1.0f)); }
    void SetRightStick(glm::vec2 v) { rightStick_ = glm::clamp(v, glm::vec2(-1.0f), glm::vec2(1.0f)); }

    void PointerDown(int id, glm::vec2 position);
    void PointerMove(int id, glm::vec2 position);
    void PointerUp(int id, glm::vec2 position);
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* FindPointer(int id) const;

    // Mouse motion while the pointer is captured for looking around.
    glm::vec2 mouseDelta() const { return mouseDelta_; }
    void AddMouseDelta(glm::vec2 d) { mouseDelta_ += d; }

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
};

}  // namespace engine::input
