#pragma once
#include <functional>

namespace engine::scene {
class Transform;
}

namespace game::ui {

// Calls from the HUD into parts of the game that sit above it and are wired in where those
// parts start: the pause popup and the player's camera. An unwired call does nothing, so
// the HUD works on its own in tests and in scenes without those parts.
struct UiSeams {
    // Opens the pause popup.
    static inline std::function<void()> ShowPause;
    // The camera of the player's active rig; unwired: the scene's first active camera.
    static inline std::function<engine::scene::Transform*()> PlayerCamera;

    static void Reset() {
        ShowPause = {};
        PlayerCamera = {};
    }
};

}  // namespace game::ui
