#pragma once
#include <functional>

namespace game::player {

// Calls the player makes into subsystems built above it (the HUD's hearts, the death
// popups, the settings' controls callback). Those subsystems fill their slots when they
// start; an empty slot does nothing, so the player runs the same with or without them.
struct PlayerHooks {
    std::function<void(int)> heartUpdate;          // UI_Heart.UpdateHeart(damage)
    std::function<int()> heartTotal;               // UI_Heart.GetTotalHeart
    std::function<void()> showPopupDied;           // PopupDied.Show
    std::function<void()> showPopupReborn;         // PopupReborn.Show
    std::function<void()> settingControlCallback;  // SettingCallback.SettingControlCallback
    std::function<bool()> anyPopupShown;           // a popup covers the game (the pointer is its)

    static PlayerHooks& Get() {
        static PlayerHooks hooks;
        return hooks;
    }
};

}  // namespace game::player
