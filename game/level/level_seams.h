#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine::scene {
class Object;
class Transform;
}  // namespace engine::scene

namespace game::level {

// Calls from the course items into parts of the game that sit above them (the HUD, the
// popups, the challenges) or that are wired in where those parts live (the player). Each
// slot is named after the operation it stands for. An unwired slot does nothing (a read
// gives null), so items run the same in tests and in scenes without those parts.
struct LevelSeams {
    // The player: SteveController.Death, SetCheckPoint, SetBeginPosition, Body and IsDeath.
    static inline std::function<void()> PlayerDeath;
    static inline std::function<bool()> PlayerIsDead;
    static inline std::function<void(engine::scene::Transform&)> SetCheckPoint;
    static inline std::function<void(engine::scene::Transform&)> SetBeginPosition;
    static inline std::function<engine::scene::Transform*()> PlayerBody;

    // The HUD: UI_Gold.UpdateGold, UI_FloatText.Show on a spawned "FloatText",
    // UI_TutorialTrigger.Show.
    static inline std::function<void(int gold)> UpdateGold;
    static inline std::function<void(engine::scene::Object& floatText, const glm::vec3& at, const std::string& message,
                                     float scale)>
        ShowFloatText;
    static inline std::function<void(int id)> ShowTutorial;

    // PopupWin.Show; ChallengeCallback.ChestClaimCallback.
    static inline std::function<void()> ShowPopupWin;
    static inline std::function<void()> ChestClaimCallback;

    static void Reset() {
        PlayerDeath = {};
        PlayerIsDead = {};
        SetCheckPoint = {};
        SetBeginPosition = {};
        PlayerBody = {};
        UpdateGold = {};
        ShowFloatText = {};
        ShowTutorial = {};
        ShowPopupWin = {};
        ChestClaimCallback = {};
    }

    template <class F, class... Args>
    static void Call(const F& slot, Args&&... args) {
        if (slot) slot(std::forward<Args>(args)...);
    }
};

}  // namespace game::level
