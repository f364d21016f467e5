/*
 * Fills shared call slots with functions and lambdas, so the scene flow, player, level and
 * interface code can reach sound, ads, analytics and popups through them. The lambdas capture
 * nothing and look up their target on each call, so they can be installed before any scene exists
 * and still find the right object after a scene change. Targets fetched with Existing() may be
 * absent, and each such lambda then does nothing or returns a fallback; those fetched with
 * Instance() are used directly.
 */
#include "content/scenes/game_hooks_setup.h"

#include "content/scenes/loop_hooks_setup.h"
#include "game/ads/ads_inter_content.h"
#include "game/ads/placement_facts.h"
#include "game/analytics/game_analytic.h"
#include "game/frame/game_hooks.h"
#include "game/sound/sound_utils.h"
#include "game/player/player_hooks.h"
#include "game/level/level_seams.h"
#include "game/progression/challenge_callback.h"
#include "game/progression/popup_challenges.h"
#include "game/progression/popup_daily_reward.h"
#include "game/ui/loop_seams.h"
#include "game/progression/popup_leaderboard.h"
#include "game/progression/popup_map.h"
#include "game/player/steve_controller.h"
#include "game/ui/popup_base.h"
#include "game/ui/ui_heart.h"
#include "engine/scene/world.h"
#include "game/ui/ui_seams.h"

namespace content::scenes {

void InstallGameHooks() {
    auto& hooks = game::frame::GameHooks::Get();
    hooks.soundMenu = &game::sound::SoundUtils::Menu;
    hooks.soundGamePlay = &game::sound::SoundUtils::GamePlay;

    // The player's death reaches the hearts of the HUD; the death popups wire in with them.
    auto& player = game::player::PlayerHooks::Get();
    player.heartUpdate = [](int damage) {
        if (auto* heart = game::ui::UI_Heart::Existing()) heart->UpdateHeart(damage);
    };
    // Without a HUD in the scene, lives never run out.
    player.heartTotal = [] {
        // Callers must tell -1, which means there is no hearts object, from a real total of 0.
        const auto* heart = game::ui::UI_Heart::Existing();
        return heart ? heart->GetTotalHeart() : -1;
    };
    player.anyPopupShown = [] {
        // Searches the current world on every call and stops at the first popup that is shown, so
        // no count has to be kept in step as popups open and close.
        for (const auto* popup : engine::scene::World::Get().FindObjectsOfType<game::ui::PopupBase>())
            if (popup->IsShow()) return true;
        return false;
    };
    // Floating texts face the active rig's camera.
    game::ui::UiSeams::PlayerCamera = []() -> engine::scene::Transform* {
        // Gives null while there is no player or its camera isn't set, so users of the slot have
        // to check the result.
        const auto* p = game::player::SteveController::Existing();
        return p && p->Cam() ? &p->Cam()->transform() : nullptr;
    };
    hooks.adsShowOpenAds = [] { game::ads::AdsInterContent::Instance()->Show_OpenAds(); };
    hooks.adsShowButtonStart = [] { game::ads::AdsInterContent::Instance()->Show_ButtonStart(); };
    hooks.adsResetCapping = [] { game::ads::AdsInterContent::Instance()->ResetCapping(); };
    hooks.analyticsPlayLevelFunnel = &game::analytics::GameAnalytic::PlayLevelFunnel;
    hooks.analyticsPlayLevel = &game::analytics::GameAnalytic::PlayLevel;
    // The death popup's placements ask the course's hearts (none outside a course).
    game::ads::PlacementFacts::heartsShowAds = [] {
        // With no hearts object both facts come out false, the same answer as hearts that say no.
        const auto* heart = game::ui::UI_Heart::Existing();
        return heart && heart->IsShowAds();
    };
    game::ads::PlacementFacts::heartsFirstLives = [] {
        const auto* heart = game::ui::UI_Heart::Existing();
        return heart && heart->IsFirstLives();
    };
    // The menu's progression popups.
    hooks.showPopupMap = [] { game::progression::PopupMap::Instance()->Show(); };
    hooks.showPopupLeaderboard = [] { game::progression::PopupLeaderboard::Instance()->Show(); };
    hooks.showPopupDailyReward = [] { game::progression::PopupDailyReward::Instance()->Show(); };
    hooks.showPopupChallenges = [] { game::progression::PopupChallenges::Instance()->Show(); };
    // Order matters if a slot is set twice: this call can replace what was set above, and the two
    // assignments below replace whatever it put in theirs.
    InstallLoopHooks();
    // A win and a chest reach the course's challenges.
    game::ui::LoopSeams::PopupWinCallback = [] {
        // BuildGameScene creates the ChallengeCallback together with its three handles. In a scene
        // without one, the win is dropped and not kept for later; the chest slot below works the
        // same way.
        if (auto* c = game::progression::ChallengeCallback::Existing()) c->PopupWinCallback.Raise();
    };
    game::level::LevelSeams::ChestClaimCallback = [] {
        if (auto* c = game::progression::ChallengeCallback::Existing()) c->ChestClaimCallback.Raise();
    };
}

}  // namespace content::scenes
