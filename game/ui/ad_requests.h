#pragma once
#include <functional>

#include "engine/core/signal.h"

namespace game::ui {

// The interstitial moments of the game's screens; each is one row of the ads' placement table
// (game/ads/ads_placements.cpp). New ones go at the end.
enum class InterPlacement {
    PopupWin,
    PopupWinNext,
    PopupWinMenu,
    PopupDie,
    PopupDieMenu,
    PopupReborn,
    PopupPause,
    PopupStartReward,
    PopupElderDragon,
    ButtonElderDragon,
    ButtonStart,
    PopupMap,
};

// The rewarded placements these screens request (the ad manager's identifiers).
struct RewardIds {
    static constexpr int X3Gold = 2;
    static constexpr int Reborn = 3;
    static constexpr int PassLevel = 4;
};

// What a screen asks of the ads, which sit beside the interface: the scene's wiring answers.
// Unanswered, an interstitial shows nothing and a rewarded request never answers, as when no
// ad can be shown.
struct AdRequests {
    engine::core::Signal<InterPlacement> Inter;
    // The callback gets the identifier of the reward granted.
    engine::core::Signal<int, std::function<void(int)>> RewardVideo;
    // A full-screen ad is on screen.
    engine::core::Signal<bool&> AskShowing;

    bool AdOnScreen() const {
        bool showing = false;
        AskShowing.Raise(showing);
        return showing;
    }
};

}  // namespace game::ui
