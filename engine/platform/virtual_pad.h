#pragma once
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine::platform {

// A game controller made in software (SDL's virtual joystick), plugged in on first use:
// scripts press its buttons and push its sticks, and the game hears them through SDL's
// controller events as it hears a real pad, in a window or headless.
class VirtualPad {
  public:
    static VirtualPad& Get();

    // SDL's button names: a, b, x, y, back, guide, start, leftstick, rightstick,
    // leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright.
    static bool KnownButton(std::string_view name);
    // Empty, or why the pad cannot be used.
    std::string SetButton(std::string_view name, bool down);
    // x right, y up, each -1..1.
    std::string SetStick(bool left, glm::vec2 value);

  private:
    std::string Plug();
    void* joystick_ = nullptr;    // SDL_Joystick*
    void* controller_ = nullptr;  // SDL_GameController*, held so no press is lost before the shell opens it
};

}  // namespace engine::platform
