#pragma once
#include <functional>

namespace game::frame {

// The calls the scene flow makes into subsystems built above it (sound, ads, analytics,
// popups). Those subsystems fill their slots when they start; an empty slot does nothing,
// so the scenes run the same with or without them. Slots are named after the operation
// they stand for.
struct GameHooks {
    using Slot = std::function<void()>;

    // Sound events.
    Slot soundMenu;      // SoundUtils.Menu: the menu music
    Slot soundGamePlay;  // SoundUtils.GamePlay: one of the gameplay tracks

    // Interstitial pacing.
    Slot adsShowOpenAds;      // AdsInterContent.Show_OpenAds: the menu's first opening
    Slot adsShowButtonStart;  // AdsInterContent.Show_ButtonStart: the start button's placement
    Slot adsResetCapping;     // AdsInterContent.ResetCapping: a course has begun

    // Analytics.
    Slot analyticsPlayLevelFunnel;  // GameAnalytic.PlayLevelFunnel
    Slot analyticsPlayLevel;        // GameAnalytic.PlayLevel

    // The menu's popups.
    Slot showPopupSettings;
    Slot showPopupSkin;
    Slot showPopupMap;
    Slot showPopupLeaderboard;
    Slot showPopupDailyReward;
    Slot showPopupAnimal;
    Slot showPopupChallenges;

    static GameHooks& Get() {
        static GameHooks hooks;
        return hooks;
    }
    static void Call(const Slot& slot) {
        if (slot) slot();
    }
};

}  // namespace game::frame
