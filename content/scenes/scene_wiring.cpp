/*
 * Connects the signals that screens raise to the ad manager, the player and the interface. A scene
 * asks for one set of connections and passes it through the Wire functions, which append their
 * subscriptions to it. The handlers keep no pointers from the build: they look their target up
 * when the signal fires, or use the panel the signal passes. A missing target therefore means no
 * action, or the cautious answer to a question about ads.
 */
#include "content/scenes/scene_wiring.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ads/ads_inter_content.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_reward_id.h"
#include "game/i18n/localization.h"
#include "game/player/steve_controller.h"
#include "game/player/ui_dpad.h"
#include "game/player/ui_joystick.h"
#include "game/save/zarn_save.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_confirm.h"
#include "game/ui/setting_callback.h"
#include "game/ui/setting_control.h"
#include "game/ui/ui_heart.h"
#include "game/ui/ui_panel_gold.h"

namespace content::scenes {

using game::ui::InterPlacement;

// A screen's reward id reaches the ad manager unconverted, so both sets must use the same numbers.
// A difference stops the build instead of asking for the wrong reward.
static_assert(game::ui::RewardIds::X3Gold == game::ads::AdsRewardID::X3Gold);
static_assert(game::ui::RewardIds::Reborn == game::ads::AdsRewardID::Reborn);
static_assert(game::ui::RewardIds::PassLevel == game::ads::AdsRewardID::PassLevel);

// Each call creates another object, so a scene calls this once and passes the reference on. The
// reference points into the behaviour and lasts no longer than it.
engine::core::Connections& AddSceneWiring(engine::scene::World& world) {
    return world.CreateObject("SceneWiring")->AddBehaviour<SceneWiring>()->connections;
}

namespace {

// The ad networks are switched off (or absent): no ad is offered as a price.
bool AdsOff() {
    const auto* manager = game::ads::AdsManager::Existing();
    return !manager || manager->IsOff;
}

void ShowInter(InterPlacement placement) {
    // The ads live on the object the splash keeps across loads; a scene entered without it
    // shows none.
    game::ads::AdsInterContent* ads = game::ads::AdsInterContent::Existing();
    if (!ads) return;
    // Outside a course there are no hearts, and the death placements hold back.
    const game::ui::UI_Heart* heart = game::ui::UI_Heart::Existing();
    // With no heart row both flags are false.
    ads->Show(placement, {.heartsShowAds = heart && heart->IsShowAds(),
                          .heartsFirstLives = heart && heart->IsFirstLives()});
}

// Hides the D-pad and the joystick, then shows the one the stored control names.
// NOTE: the controls are hidden behind the pause popup when this runs: look for them among
// inactive objects too.
void ApplyMoveControl() {
    const auto& world = engine::scene::World::Get();
    auto* dpad = world.FindObjectOfType<game::player::UI_DPad>(true);
    auto* joystick = world.FindObjectOfType<game::player::UI_JoyStick>(true);
    if (dpad) dpad->Hide();
    if (joystick) joystick->Hide();
    // Index 0 means the D-pad and any other value the joystick. Both were hidden first, so two
    // controls never stay up together; if the chosen one is absent, neither is shown.
    if (game::frame::ZarnSave::GetSettingControlIndex() != 0) {
        if (joystick) joystick->Show();
    } else if (dpad) {
        dpad->Show();
    }
}

}  // namespace

void ShowMoney() {
    if (auto* panel = game::ui::UI_PanelGold::Existing()) panel->ShowGold();
}

void ShowMessage(const std::string& text) {
    if (auto* box = game::ui::PopupConfirm::Existing())
        box->Show(game::i18n::Tr("common.messages"), text)->HideNo();
}

void WireAds(game::ui::AdRequests& ads, engine::core::Connections& wiring) {
    wiring += ads.Inter.Subscribe(&ShowInter);
    // The grant callback is moved on to the manager. With no manager it is dropped uncalled, so
    // nothing is granted.
    wiring += ads.RewardVideo.Subscribe([](int id, std::function<void(int)> granted) {
        if (auto* manager = game::ads::AdsManager::Existing())
            manager->ShowRewardVideo(id, std::move(granted));
    });
    // The question is answered through the reference argument; without a manager the answer is
    // false.
    wiring += ads.AskShowing.Subscribe([](bool& showing) {
        const auto* manager = game::ads::AdsManager::Existing();
        showing = manager && manager->isAdsShowing();
    });
    wiring += ads.AskOff.Subscribe([](bool& off) { off = AdsOff(); });
    // All three conditions must hold: an available video still counts as not ready while the
    // manager is off.
    wiring += ads.AskRewardReady.Subscribe([](bool& ready) {
        const auto* manager = game::ads::AdsManager::Existing();
        ready = manager && !manager->IsOff && manager->IsVideoAvailable();
    });
}

void WireSettings(engine::scene::World& world, engine::core::Connections& wiring) {
    using game::player::SteveController;
    for (auto* control : world.FindObjectsOfType<game::ui::SettingControl>(true)) {
        wiring += control->JoyStickConfigShown.Subscribe([](engine::scene::Object& panel, bool isCallback) {
            if (auto* config = panel.GetBehaviour<game::player::Setting_JoyStickConfig>())
                config->Show(isCallback);
        });
        wiring += control->JoyStickConfigHidden.Subscribe([](engine::scene::Object& panel) {
            if (auto* config = panel.GetBehaviour<game::player::Setting_JoyStickConfig>()) config->Hide();
        });
    }
    // A drag change goes through the settings hub rather than straight to ApplyMoveControl.
    for (auto* config : world.FindObjectsOfType<game::player::Setting_JoyStickConfig>(true))
        wiring += config->DragChanged.Subscribe([] {
            if (auto* settingCallback = game::ui::SettingCallback::Instance())
                settingCallback->RaiseControl();
        });
    // The player is looked up at each report, so a scene without one ignores the change.
    for (auto* hub : world.FindObjectsOfType<game::ui::SettingCallback>(true)) {
        wiring += hub->SensitivityChanged.Subscribe([](float ratio) {
            if (SteveController* p = SteveController::Existing()) p->UpdateSensitivity(ratio);
        });
        wiring += hub->CameraViewChanged.Subscribe([](int index) {
            if (SteveController* p = SteveController::Existing()) p->UpdateCameraView(index);
        });
        wiring += hub->ControlChanged.Subscribe(&ApplyMoveControl);
    }
}

}  // namespace content::scenes
