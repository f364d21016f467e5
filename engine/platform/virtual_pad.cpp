#include "engine/platform/virtual_pad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::platform {

VirtualPad& VirtualPad::Get() {
    static VirtualPad pad;
    return pad;
}

bool VirtualPad::KnownButton(std::string_view name) {
    return SDL_GameControllerGetButtonFromString(std::string(name).c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
}

std::string VirtualPad::Plug() {
    if (joystick_) return {};
    // SDL drops pad events while no window of the app has the keyboard focus, as a headless
    // or covered window never has; a scripted pad must be heard all the same.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return std::string("no game controller support: ") + SDL_GetError();
    // Laid out as a standard controller: SDL's own button and axis order.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) return std::string("cannot make a virtual pad: ") + SDL_GetError();
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    if (!pad) {
        SDL_JoystickDetachVirtual(index);
        return std::string("cannot open the virtual pad: ") + SDL_GetError();
    }
    controller_ = pad;
    joystick_ = SDL_GameControllerGetJoystick(pad);
    return {};
}

std::string VirtualPad::SetButton(std::string_view name, bool down) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return "unknown pad button '" + std::string(name) + "'";
    if (std::string error = Plug(); !error.empty()) return error;
    if (SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(joystick_), button, down ? 1 : 0) != 0)
        return std::string("cannot press the virtual pad: ") + SDL_GetError();
    return {};
}

std::string VirtualPad::SetStick(bool left, glm::vec2 value) {
    if (std::string error = Plug(); !error.empty()) return error;
    auto raw = [](float v) {
        return static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    };
    auto* joy = static_cast<SDL_Joystick*>(joystick_);
    const int x = left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    const int y = left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY;
    // SDL's stick y grows downwards.
    if (SDL_JoystickSetVirtualAxis(joy, x, raw(value.x)) != 0 ||
        SDL_JoystickSetVirtualAxis(joy, y, raw(-value.y)) != 0)
        return std::string("cannot push the virtual pad's stick: ") + SDL_GetError();
    return {};
}

}  // namespace engine::platform
