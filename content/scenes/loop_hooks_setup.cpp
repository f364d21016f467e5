/*
 * Fills the function slots through which the screens, the player, the level and the frame code
 * reach ads, analytics, popups and each other. The lambdas capture nothing and find their targets
 * when called, so installing them needs no scene, and the same hooks serve whichever scene is
 * current. Targets fetched with Existing() may be missing and are checked for null, while those
 * fetched with Instance() are used directly. Installing again simply assigns the same slots anew.
 */
#include "content/scenes/loop_hooks_setup.h"

#include "game/ads/ads_inter_content.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_reward_id.h"
#include "game/analytics/game_analytic.h"
#include "engine/scene/world.h"
#include "game/frame/game_hooks.h"
#include "game/frame/zarn_save.h"
#include "game/level/level_seams.h"
#include "game/player/player_hooks.h"
#include "game/player/steve_controller.h"
#include "game/player/ui_dpad.h"
#include "game/player/ui_joystick.h"
#include "game/ui/loop_seams.h"
#include "game/ui/popup_died.h"
#include "game/ui/popup_reborn.h"
#include "game/ui/popup_win.h"
#include "game/ui/setting_callback.h"
#include "game/ui/popup_pause.h"
#include "game/ui/popup_settings.h"
#include "game/ui/ui_seams.h"

namespace content::scenes {

using game::ui::InterPlacement;
using game::ui::LoopSeams;

// Reward ids cross from the screens to the ads as plain ints and are forwarded unchanged, so both
// lists must agree; a mismatch in one of these three stops the build instead of granting the wrong
// reward.
static_assert(game::ui::RewardIds::X3Gold == game::ads::AdsRewardID::X3Gold);
static_assert(game::ui::RewardIds::Reborn == game::ads::AdsRewardID::Reborn);
static_assert(game::ui::RewardIds::PassLevel == game::ads::AdsRewardID::PassLevel);

namespace {

// Maps each placement to its own method on the ads. There is no default case, so a placement added
// to the enum without a case here shows nothing, though a compiler can warn about it.
void ShowInter(InterPlacement placement) {
    game::ads::AdsInterContent* ads = game::ads::AdsInterContent::Instance();
    switch (placement) {
        case InterPlacement::PopupWin: ads->Show_PopupWin(); return;
        case InterPlacement::PopupWinNext: ads->Show_PopupWinNext(); return;
        case InterPlacement::PopupWinMenu: ads->Show_PopupWinMenu(); return;
        case InterPlacement::PopupDie: ads->Show_PopupDie(); return;
        case InterPlacement::PopupDieMenu: ads->Show_PopupDieMenu(); return;
        case InterPlacement::PopupReborn: ads->Show_PopupReborn(); return;
        case InterPlacement::PopupPause: ads->Show_PopupPause(); return;
        case InterPlacement::PopupStartReward: ads->Show_PopupStartReward(); return;
    }
}

}  // namespace

void InstallLoopHooks() {
    using game::analytics::GameAnalytic;
    // The callback is moved on to the ads manager, which from then on holds the only copy made for
    // this call.
    LoopSeams::ShowRewardVideo = [](int id, std::function<void(int)> granted) {
        game::ads::AdsManager::Instance()->ShowRewardVideo(id, std::move(granted));
    };
    LoopSeams::ShowInter = &ShowInter;
    // A missing ads manager counts as no ad showing, so callers can ask at any time.
    LoopSeams::IsAdShowing = [] {
        const auto* ads = game::ads::AdsManager::Existing();
        return ads && ads->isAdsShowing();
    };
    LoopSeams::SetRate5Star = [](bool on) { game::ads::AdsInterContent::Instance()->IsRate5Star = on; };
    LoopSeams::WinWithLives = &GameAnalytic::WinWithLives;
    LoopSeams::NumberDie = &GameAnalytic::NumberDie;
    LoopSeams::PlayLoseLevelFunnel = &GameAnalytic::PlayLoseLevelFunnel;
    LoopSeams::PlayLevelLose = &GameAnalytic::PlayLevelLose;
    LoopSeams::Rate5 = &GameAnalytic::Rate5;
    LoopSeams::RateSmall = &GameAnalytic::RateSmall;

    // The player and its on-screen controls.
    using game::player::SteveController;
    // Without a player, as in a scene that has none, this and the next two hooks do nothing.
    LoopSeams::Reborn = [] {
        if (SteveController* p = SteveController::Existing()) p->Reborn();
    };
    LoopSeams::UpdateCameraView = [](int index) {
        if (SteveController* p = SteveController::Existing()) p->UpdateCameraView(index);
    };
    LoopSeams::UpdateSensitivity = [](float ratio) {
        if (SteveController* p = SteveController::Existing()) p->UpdateSensitivity(ratio);
    };
    // NOTE: the controls are hidden behind the pause popup when this runs: look for them
    // among inactive objects too.
    LoopSeams::ApplyMoveControl = [] {
        // The world is fetched at each call, not at installation, so the controls found belong to
        // the current scene.
        const auto& world = engine::scene::World::Get();
        auto* dpad = world.FindObjectOfType<game::player::UI_DPad>(true);
        auto* joystick = world.FindObjectOfType<game::player::UI_JoyStick>(true);
        // Both controls are hidden before one is shown, so they are never left up together.
        // Setting 0 picks the D-pad and any other value the joystick. There is no fallback: with
        // setting 1 and no joystick in the scene, the D-pad stays hidden too.
        if (dpad) dpad->Hide();
        if (joystick) joystick->Hide();
        if (game::frame::ZarnSave::GetSettingControlIndex() != 0) {
            if (joystick) joystick->Show();
        } else if (dpad) {
            dpad->Show();
        }
    };
    // The screen passes a bare panel, and its joystick settings are looked up on it here; a panel
    // without them is ignored, when showing and when hiding alike.
    LoopSeams::ShowJoyStickConfig = [](engine::scene::Object& panel, bool isCallback) {
        if (auto* config = panel.GetBehaviour<game::player::Setting_JoyStickConfig>()) config->Show(isCallback);
    };
    LoopSeams::HideJoyStickConfig = [](engine::scene::Object& panel) {
        if (auto* config = panel.GetBehaviour<game::player::Setting_JoyStickConfig>()) config->Hide();
    };
    // The hooks object is taken by reference, so the assignments below change the shared one and
    // not a copy.
    auto& player = game::player::PlayerHooks::Get();
    player.showPopupDied = [] { game::ui::PopupDied::Instance()->Show(); };
    player.showPopupReborn = [] { game::ui::PopupReborn::Instance()->Show(); };
    player.settingControlCallback = [] { game::ui::SettingCallback::Instance()->RaiseControl(); };
    // A won course takes the controls from the player first, whatever screen comes next.
    game::level::LevelSeams::ShowPopupWin = [] {
        if (SteveController* p = SteveController::Existing()) p->Finish();
        game::ui::PopupWin::Instance()->Show();
    };

    game::ui::UiSeams::ShowPause = [] { game::ui::PopupPause::Instance()->Show(); };
    game::frame::GameHooks::Get().showPopupSettings = [] { game::ui::PopupSettings::Instance()->Show(); };
}

}  // namespace content::scenes
