/*
 * Connects the events of a running course to the player, the popups, the HUD, the sound, the ads
 * and the analytics, so that the senders need not know who answers. WireGameScene is the entry: it
 * takes one Connections from AddSceneWiring and passes it through the Wire functions, which add
 * their subscriptions to it. Handlers look up the player, manager or popup when the event fires,
 * and skip the work if there is none. Events named Ask carry a reference that the handler fills
 * in, so the asker has its answer when the call returns.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/courses/course_templates.h"
#include "content/scenes/ghost_look.h"
#include "content/scenes/scene_wiring.h"
#include "content/scenes/shop_wiring.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ads/ads_inter_content.h"
#include "game/analytics/game_analytic.h"
#include "game/flow/course_end.h"
#include "game/flow/game_manager.h"
#include "game/level/ghost_race.h"
#include "game/level/level_events.h"
#include "game/level/sky_box_type.h"
#include "game/level/ui_button_mode.h"
#include "game/level/ui_environment.h"
#include "game/modes/popup_elder_dragon.h"
#include "game/player/player_callback.h"
#include "game/player/steve_controller.h"
#include "game/save/zarn_save.h"
#include "game/sound/sound_utils.h"
#include "game/ui/popup_base.h"
#include "game/ui/popup_died.h"
#include "game/ui/popup_pause.h"
#include "game/ui/popup_rate.h"
#include "game/ui/popup_reborn.h"
#include "game/ui/popup_win.h"
#include "game/ui/ui_float_text.h"
#include "game/ui/ui_gold.h"
#include "game/ui/ui_heart.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_run_clock.h"
#include "game/ui/ui_tutorial_trigger.h"

namespace content::scenes {

namespace {

using game::analytics::GameAnalytic;
using game::player::SteveController;
using Connections = engine::core::Connections;

// Null when there is no player or it has no camera, so FaceCamera can be handed null. Look it up
// at each use rather than keeping the result, since the active rig can change.
engine::scene::Transform* PlayerCamera() {
    const auto* p = SteveController::Existing();
    return p && p->Cam() ? &p->Cam()->transform() : nullptr;
}

// Shared by the death popup's RebornChosen and the reborn offer's RebornGranted, so both ways back
// into the course go through the same call.
void Reborn() {
    if (SteveController* p = SteveController::Existing()) p->Reborn();
}

// The player's death takes a heart of the HUD and opens the death popup, or the reborn offer
// on the last life; a keyboard player lets go of the pointer while a popup is up.
void WirePlayer(engine::scene::World& world, Connections& wiring) {
    for (auto* hub : world.FindObjectsOfType<game::player::PlayerCallback>(true)) {
        wiring += hub->HeartLost.Subscribe([](int damage) {
            if (auto* heart = game::ui::UI_Heart::Existing()) heart->UpdateHeart(damage);
        });
        // Without a heart display the asker's own starting value of left stands.
        wiring += hub->AskHeartsLeft.Subscribe([](int& left) {
            if (const auto* heart = game::ui::UI_Heart::Existing()) left = heart->GetTotalHeart();
        });
        wiring += hub->DiedWithLivesLeft.Subscribe([](game::frame::DeathCause cause) {
            if (auto* popupDied = game::ui::PopupDied::Instance()) popupDied->Show(cause);
        });
        wiring += hub->DiedOnLastLife.Subscribe([] {
            if (auto* popupReborn = game::ui::PopupReborn::Instance()) popupReborn->Show();
        });
        // Counts deaths, not hearts: one Died event adds one, whatever damage HeartLost reported.
        wiring += hub->Died.Subscribe([] {
            if (auto* manager = game::frame::GameManager::Existing()) manager->NumberDie += 1;
        });
    }
    // The handler only ever raises covered and never clears it, so a true set by another listener
    // survives.
    for (auto* player : world.FindObjectsOfType<SteveController>(true))
        wiring += player->AskCovered.Subscribe([](bool& covered) {
            if (game::ui::PopupBase::AnyShown()) covered = true;
        });
}

// The course's end, death, pause and rating screens reach the player, the ads and the
// analytics.
void WireScreens(engine::scene::World& world, Connections& wiring) {
    for (auto* hud : world.FindObjectsOfType<game::ui::UI_Hud>(true))
        wiring += hud->PauseClicked.Subscribe([] {
            if (auto* popupPause = game::ui::PopupPause::Instance()) popupPause->Show();
        });
    for (auto* win : world.FindObjectsOfType<game::ui::PopupWin>(true)) WireAds(win->Ads, wiring);
    for (auto* died : world.FindObjectsOfType<game::ui::PopupDied>(true)) {
        wiring += died->Shown.Subscribe(&GameAnalytic::NumberDie);
        wiring += died->RebornChosen.Subscribe(&Reborn);
        WireAds(died->Ads, wiring);
    }
    // The loss is reported when the offer opens, not when it is refused, so a run that continues
    // after RebornGranted has already been reported as lost.
    for (auto* reborn : world.FindObjectsOfType<game::ui::PopupReborn>(true)) {
        wiring += reborn->Shown.Subscribe([] {
            GameAnalytic::PlayLoseLevelFunnel();
            GameAnalytic::PlayLevelLose();
        });
        wiring += reborn->RebornGranted.Subscribe(&Reborn);
        WireAds(reborn->Ads, wiring);
    }
    for (auto* rate : world.FindObjectsOfType<game::ui::PopupRate>(true)) {
        // Follows the popup's value both ways, so the flag on the ads is cleared again when the
        // popup sends false.
        wiring += rate->FiveStarHeld.Subscribe([](bool on) {
            if (auto* ads = game::ads::AdsInterContent::Existing()) ads->IsRate5Star = on;
        });
        wiring += rate->RatedFive.Subscribe(&GameAnalytic::Rate5);
        wiring += rate->RatedLess.Subscribe(&GameAnalytic::RateSmall);
    }
    for (auto* pause : world.FindObjectsOfType<game::ui::PopupPause>(true)) WireAds(pause->Ads, wiring);
}

}  // namespace

// Takes the LevelEvents hub rather than the world, because the level's parts report through that
// one object. The handlers find the player afresh on each event and hold no pointer to it.
void WireLevel(game::level::LevelEvents& level, Connections& wiring) {
    wiring += level.PlayerKilled.Subscribe([](game::frame::DeathCause cause) {
        if (auto* p = SteveController::Existing()) p->Death(cause);
    });
    // The race and the player listen to the same checkpoint separately, so a course without a race
    // still moves the player's checkpoint.
    wiring += level.CheckPointReached.Subscribe([](engine::scene::Transform& t) {
        if (auto* race = game::level::GhostRace::Existing()) race->OnCheckPoint(t);
    });
    wiring += level.CheckPointReached.Subscribe([](engine::scene::Transform& t) {
        if (auto* p = SteveController::Existing()) p->SetCheckPoint(t.object());
    });
    wiring += level.StartPlaced.Subscribe([](engine::scene::Transform& t) {
        if (auto* p = SteveController::Existing()) p->SetBeginPosition(t.object());
    });
    // Unlike the questions that leave the asker's value alone, this one and AskPlayerTarget always
    // write: a missing player or body gives null, replacing whatever was there.
    wiring += level.AskPlayerBody.Subscribe([](engine::scene::Transform*& body) {
        auto* p = SteveController::Existing();
        engine::scene::Object* o = p ? p->Body() : nullptr;
        body = o ? &o->transform() : nullptr;
    });
    wiring += level.AskPlayerTarget.Subscribe([](engine::scene::Transform*& target) {
        auto* p = SteveController::Existing();
        engine::scene::Object* o = p ? p->TargetBody() : nullptr;
        target = o ? &o->transform() : nullptr;
    });
    wiring += level.SkinClaimed.Subscribe([](int skin) {
        if (auto* manager = game::frame::GameManager::Existing()) manager->SkinClaimId = skin;
    });
    // With no player the answer is false, so a missing player counts as not dead.
    wiring += level.AskPlayerDead.Subscribe([](bool& dead) {
        const auto* p = SteveController::Existing();
        dead = p && p->IsDeath();
    });
    wiring += level.GoldCollected.Subscribe([](int gold) {
        if (auto* counter = game::ui::UI_Gold::Existing()) counter->UpdateGold(gold);
    });
    wiring += level.FloatTextSpawned.Subscribe(
        [](engine::scene::Object& text, const glm::vec3& at, const std::string& message, float scale) {
            // An object without a UI_FloatText is ignored. The camera is set before Show, so the
            // text already has it when it appears.
            auto* t = text.GetBehaviour<game::ui::UI_FloatText>();
            if (!t) return;
            // Floating texts face the active rig's camera.
            t->FaceCamera(PlayerCamera());
            t->Show(at, message, scale);
        });
    wiring += level.TutorialEntered.Subscribe([](int id) {
        if (auto* tips = game::ui::UI_TutorialTrigger::Instance()) tips->Show(id);
    });
}

void WireRunClock(engine::scene::World& world, Connections& wiring) {
    for (auto* clock : world.FindObjectsOfType<game::ui::UI_RunClock>(true)) {
        wiring += clock->AskSeconds.Subscribe([](int& seconds) {
            if (const auto* manager = game::frame::GameManager::Existing()) seconds = manager->TotalTime;
        });
        // The lead is written only while a race is running; otherwise the optional stays as the
        // asker passed it, which keeps "no race" apart from a lead of 0.
        wiring += clock->AskLead.Subscribe([](std::optional<float>& lead) {
            const auto* race = game::level::GhostRace::Existing();
            if (race && race->racing()) lead = race->lead();
        });
    }
}

// The race reads the player's body; the player knows nothing of it.
void WireGhost(engine::scene::World& world, Connections& wiring) {
    auto* race = world.FindObjectOfType<game::level::GhostRace>(true);
    if (!race) return;
    // Without an active character neither the sample nor the state is touched, so the asker must
    // be ready for both to come back unchanged.
    wiring += race->AskPose.Subscribe([](game::level::GhostSample& sample, std::string& state) {
        const SteveController* p = SteveController::Existing();
        const engine::kit::Character* c = p ? p->ActiveCharacter() : nullptr;
        if (!c) return;
        sample.position = c->simulatedPosition();
        sample.view = p->ViewType == SteveController::ViewTypeEnum::FirstPerson ? 1 : 0;
        sample.yaw = p->CurrentYaw();
        // In third person the body turns with the steering, apart from the look.
        if (sample.view == 0 && p->BodyThirdPersonRenderer) {
            // Yaw is measured from +Z towards +X, in degrees: a body facing +Z has forward (0, 0,
            // 1) and gives 0, one facing +X has (1, 0, 0) and gives atan2(1, 0) = 90.
            const glm::vec3 forward =
                p->BodyThirdPersonRenderer->object().transform().rotation() * glm::vec3(0, 0, 1);
            sample.yaw = glm::degrees(std::atan2(forward.x, forward.z));
        }
        if (p->Anim) state = p->Anim->currentState();
    });
    // The handler keeps a handle, not the raw pointer, so it can tell when the race is gone.
    const engine::scene::Handle<game::level::GhostRace> handle(race);
    wiring += race->DressFigure.Subscribe([handle](int skin) {
        game::level::GhostRace* r = handle.Get();
        auto* model = r && r->Figure ? r->Figure->GetBehaviour<engine::render::ModelRenderer>() : nullptr;
        if (model && model->material) model->material = GhostLook(skin);
    });
    // The asker's own skin number stands when there is no skin data.
    wiring += race->AskSkin.Subscribe([](int& skin) {
        if (const auto& skins = game::frame::ZarnSave::ZarnConfig.SkinData) skin = skins->EquipId;
    });
}

// In a course the sky-mode button turns between the course's own sky (mode 0, the stored
// default) and the same theme at the other time of day (mode 1); its pictures show the look in
// use, the moon on a night.
void WireSkyMode(engine::scene::World& world, game::frame::GameManager& manager, Connections& wiring) {
    // Runs at each course start, since the sky and its time of day belong to the course. The world
    // is captured by reference and must outlive this connection.
    wiring += manager.CourseStarted.Subscribe([&world] {
        auto* env = world.FindObjectOfType<game::level::UI_Environment>(true);
        auto* button = world.FindObjectOfType<game::level::UI_ButtonMode>(true);
        // With no environment, no button or only one of the two skies there is nothing to turn
        // between, and the button keeps what it had.
        if (!env || !button || !env->OwnSky() || !env->OtherSky) return;
        // The mode is the index into all three lists, so their orders must agree. On a night
        // course mode 0 is the own night sky with icon_moon, and mode 1 the other sky with
        // icon_sun; on a day course the pictures swap.
        button->ModeMatList = {env->OwnSky(), env->OtherSky};
        const bool night = env->SkyBoxIndex == static_cast<int>(game::level::SkyBoxType::Night);
        button->SpriteList = night ? std::vector<std::string>{"mode_night", "mode_day"}
                                   : std::vector<std::string>{"mode_day", "mode_night"};
        button->IconList = night ? std::vector<std::string>{"icon_moon", "icon_sun"}
                                 : std::vector<std::string>{"icon_sun", "icon_moon"};
        // Comes last, when the lists already describe this course, and applies the player's stored
        // mode to it.
        button->Change(game::frame::ZarnSave::GetMode());
    });
}

// Call it after the scene's objects are built: the Wire functions subscribe to what they find in
// the world at that moment, and a popup or clock added later would stay unconnected.
void WireGameScene(engine::scene::World& world) {
    Connections& wiring = AddSceneWiring(world);
    if (auto* manager = world.FindObjectOfType<game::frame::GameManager>(true))
        wiring += manager->CourseStarted.Subscribe([] {
            game::sound::SoundUtils::GamePlay();
            GameAnalytic::PlayLevelFunnel();
            GameAnalytic::PlayLevel();
            if (auto* ads = game::ads::AdsInterContent::Existing()) ads->ResetCapping();
        });
    if (auto* manager = world.FindObjectOfType<game::frame::GameManager>(true))
        WireSkyMode(world, *manager, wiring);
    // The LevelEvents and CourseEnd objects are created here, not by the scene builder, so each
    // must exist only once per scene.
    WireLevel(*world.CreateObject("LevelEvents")->AddBehaviour<game::level::LevelEvents>(), wiring);
    WireCourseEnd(world, *world.CreateObject("CourseEnd")->AddBehaviour<game::frame::CourseEnd>(), wiring);
    WirePlayer(world, wiring);
    WireGhost(world, wiring);
    WireRunClock(world, wiring);
    WireScreens(world, wiring);
    WireShopCourseEnd(world, wiring);
    WireSettings(world, wiring);
    WireProgressCourse(world, wiring);
    WireBoss(world, wiring);
}

}  // namespace content::scenes
