#pragma once
#include <functional>

namespace engine::scene {
class Transform;
}

namespace game::ui {

// Calls from the interface into parts of the game that are wired in where those parts live:
// the sound events, the saved game data, the pause popup and the player's camera. An unwired
// call does nothing (a read gives nullopt-like defaults noted below), so the interface works
// on its own in tests and in scenes without those parts.
struct UiSeams {
    // Sound events: button press feedback, a coin landing, the coin burst of a chest.
    static inline std::function<void()> Click;
    static inline std::function<void()> CoinCollect;
    static inline std::function<void(float delay)> ChestCollectCoin;

    // Saved game data: the course being played, the highest unlocked course, the stored money
    // and a signed change to it (never below 0, saved at once).
    static inline std::function<int()> GetCurrentLevel;  // unwired: the "current_level" key
    static inline std::function<int()> GetMaxLevel;      // unwired: 0
    static inline std::function<int()> GetMoney;         // unwired: 0
    static inline std::function<void(int)> SetMoney;     // unwired: nothing stored

    // Opens the pause popup.
    static inline std::function<void()> ShowPause;
    // The camera of the player's active rig; unwired: the scene's first active camera.
    static inline std::function<engine::scene::Transform*()> PlayerCamera;

    static void Reset() {
        Click = {};
        CoinCollect = {};
        ChestCollectCoin = {};
        GetCurrentLevel = {};
        GetMaxLevel = {};
        GetMoney = {};
        SetMoney = {};
        ShowPause = {};
        PlayerCamera = {};
    }
};

}  // namespace game::ui
