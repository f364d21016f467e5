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

// The placement's name, as its enumerator is written.
constexpr const char* InterPlacementName(InterPlacement placement) {
    switch (placement) {
        case InterPlacement::PopupWin:
            return "PopupWin";
        case InterPlacement::PopupWinNext:
            return "PopupWinNext";
        case InterPlacement::PopupWinMenu:
            return "PopupWinMenu";
        case InterPlacement::PopupDie:
            return "PopupDie";
        case InterPlacement::PopupDieMenu:
            return "PopupDieMenu";
        case InterPlacement::PopupReborn:
            return "PopupReborn";
        case InterPlacement::PopupPause:
            return "PopupPause";
        case InterPlacement::PopupStartReward:
            return "PopupStartReward";
        case InterPlacement::PopupElderDragon:
            return "PopupElderDragon";
        case InterPlacement::ButtonElderDragon:
            return "ButtonElderDragon";
        case InterPlacement::ButtonStart:
            return "ButtonStart";
        case InterPlacement::PopupMap:
            return "PopupMap";
    }
    return "";
}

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
    // The ad networks are switched off: no screen offers an ad as the price of anything.
    engine::core::Signal<bool&> AskOff;
    // A rewarded ad is loaded and would show now.
    engine::core::Signal<bool&> AskRewardReady;

    bool AdOnScreen() const {
        bool showing = false;
        AskShowing.Raise(showing);
        return showing;
    }
    bool AdsOff() const {
        bool off = false;
        AskOff.Raise(off);
        return off;
    }
    bool RewardReady() const {
        bool ready = false;
        AskRewardReady.Raise(ready);
        return ready;
    }
};

}  // namespace game::ui
