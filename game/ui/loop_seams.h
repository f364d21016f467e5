#pragma once
#include <functional>

namespace engine::scene {
class Object;
}

namespace game::ui {

// The interstitial moments of the course-end, pause and menu screens.
enum class InterPlacement {
    PopupWin,
    PopupWinNext,
    PopupWinMenu,
    PopupDie,
    PopupDieMenu,
    PopupReborn,
    PopupPause,
    PopupStartReward,
};

// The rewarded placements these screens request (the ad manager's identifiers).
struct RewardIds {
    static constexpr int X3Gold = 2;
    static constexpr int Reborn = 3;
    static constexpr int PassLevel = 4;
};

// Calls from the course-end, pause, settings and rating screens into parts of the game that sit
// beside or above this folder: the player, the ads, the analytics, the challenges and the skin
// offer. The scenes wire them where those parts start; an unwired call does nothing (a
// rewarded request then never answers, as when no ad can be shown), so the screens run on
// their own in tests and in scenes without those parts.
struct LoopSeams {
    // AdsManager.ShowRewardVideo: the callback gets the identifier of the reward granted.
    static inline std::function<void(int id, std::function<void(int)> granted)> ShowRewardVideo;
    // AdsInterContent.Show_<placement>.
    static inline std::function<void(InterPlacement)> ShowInter;
    // A full-screen ad is on screen (AdsManager's showing flag).
    static inline std::function<bool()> IsAdShowing;
    // AdsInterContent.IsRate5Star.
    static inline std::function<void(bool)> SetRate5Star;

    // GameAnalytic events.
    static inline std::function<void(int lives)> WinWithLives;
    static inline std::function<void()> NumberDie;
    static inline std::function<void()> PlayLoseLevelFunnel;
    static inline std::function<void()> PlayLevelLose;
    static inline std::function<void()> Rate5;
    static inline std::function<void()> RateSmall;

    // SteveController: back at the last checkpoint; the view by index; sensitivity - 0.5.
    static inline std::function<void()> Reborn;
    static inline std::function<void(int index)> UpdateCameraView;
    static inline std::function<void(float ratio)> UpdateSensitivity;
    // Hides the D-pad and the joystick, then shows the one the stored control names.
    static inline std::function<void()> ApplyMoveControl;
    // The joystick-drag checkbox panel held by the control selector.
    static inline std::function<void(engine::scene::Object& panel, bool isCallback)> ShowJoyStickConfig;
    static inline std::function<void(engine::scene::Object& panel)> HideJoyStickConfig;

    // ChallengeCallback.PopupWinCallback: a course was won.
    static inline std::function<void()> PopupWinCallback;
    // PopupSkinClaim.Show: offers the skin picked up in this run; false when there is no such
    // popup, and the win goes on without the offer.
    static inline std::function<bool()> ShowPopupSkinClaim;
    // PopupSkinWatchs.Offer: the ad skins offered before the win popup, once per run; false
    // when nothing was offered, and the win goes on.
    static inline std::function<bool()> ShowPopupSkinWatchs;

    static void Inter(InterPlacement p) {
        if (ShowInter) ShowInter(p);
    }
    static bool AdOnScreen() { return IsAdShowing && IsAdShowing(); }
    static void Call(const std::function<void()>& f) {
        if (f) f();
    }

    static void Reset() {
        ShowRewardVideo = {};
        ShowInter = {};
        SetRate5Star = {};
        IsAdShowing = {};
        WinWithLives = {};
        NumberDie = {};
        PlayLoseLevelFunnel = {};
        PlayLevelLose = {};
        Rate5 = {};
        RateSmall = {};
        Reborn = {};
        UpdateCameraView = {};
        UpdateSensitivity = {};
        ApplyMoveControl = {};
        ShowJoyStickConfig = {};
        HideJoyStickConfig = {};
        PopupWinCallback = {};
        ShowPopupSkinClaim = {};
        ShowPopupSkinWatchs = {};
    }
};

}  // namespace game::ui
