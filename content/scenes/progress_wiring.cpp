/*
 * Connects the progression popups, the challenge hub and the level's chest event to the ads,
 * effects and play time they need. The menu and the course each have an entry point, and both run
 * the shared WireProgressScreens, so wiring one world through both would subscribe those handlers
 * twice. Subscriptions go into the caller's Connections, and the handlers look up their targets
 * when an event fires.
 */
#include "content/scenes/scene_wiring.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ads/ads_inter_content.h"
#include "game/art/model_catalog.h"
#include "game/flow/game_handle.h"
#include "game/flow/menu_manager.h"
#include "game/level/level_events.h"
#include "game/progression/challenge_callback.h"
#include "game/progression/popup_challenges.h"
#include "game/progression/popup_daily_reward.h"
#include "game/progression/popup_leaderboard.h"
#include "game/progression/popup_map.h"
#include "game/progression/ui_steve.h"
#include "game/save/zarn_save.h"
#include "game/ui/ui_collect_effect.h"

namespace content::scenes {

namespace progress = game::progression;

namespace {
// Answers through the reference: with a GameHandle whose TotalTime is 90, seconds becomes 90;
// without one the caller's value stays, so the asker needs a default in it beforehand.
void PlayTime(int& seconds) {
    if (const auto* clock = game::frame::GameHandle::Existing()) seconds = clock->TotalTime;
}
}  // namespace

void WireProgressScreens(engine::scene::World& world, engine::core::Connections& wiring) {
    for (auto* map : world.FindObjectsOfType<progress::PopupMap>(true))
        wiring += map->LockedChosen.Subscribe(&ShowMessage);
    for (auto* calendar : world.FindObjectsOfType<progress::PopupDailyReward>(true))
        wiring += calendar->RewardClaimed.Subscribe([] {
            // The effect is optional, but ShowMoney runs either way.
            if (auto* effect = game::ui::UI_CollectEffect::Existing()) effect->Show();
            ShowMoney();
        });
    for (auto* challenges : world.FindObjectsOfType<progress::PopupChallenges>(true))
        wiring += challenges->AskPlayTime.Subscribe(&PlayTime);
    for (auto* hub : world.FindObjectsOfType<progress::ChallengeCallback>(true))
        wiring += hub->AskPlayTime.Subscribe(&PlayTime);
}

void WireProgressMenu(engine::scene::World& world, engine::core::Connections& wiring) {
    if (auto* menu = world.FindObjectOfType<game::frame::MenuManager>(true)) {
        // The popup is looked up at the click and not captured here, so no pointer can go stale,
        // and a click with no popup does nothing.
        wiring += menu->MapClicked.Subscribe([] {
            if (auto* popupMap = progress::PopupMap::Instance()) popupMap->Show();
        });
        wiring += menu->LeaderboardClicked.Subscribe([] {
            if (auto* popupLeaderboard = progress::PopupLeaderboard::Instance()) popupLeaderboard->Show();
        });
        wiring += menu->DailyRewardClicked.Subscribe([] {
            if (auto* popupDailyReward = progress::PopupDailyReward::Instance()) popupDailyReward->Show();
        });
        wiring += menu->ChallengesClicked.Subscribe([] {
            if (auto* popupChallenges = progress::PopupChallenges::Instance()) popupChallenges->Show();
        });
    }
    // Kept out of the shared wiring, so WireProgressCourse does not tie this ad to choosing a
    // course.
    for (auto* map : world.FindObjectsOfType<progress::PopupMap>(true))
        wiring += map->CourseChosen.Subscribe([] {
            if (auto* ads = game::ads::AdsInterContent::Existing()) ads->Show_PopupMap();
        });
    WireProgressScreens(world, wiring);
    for (auto* challenges : world.FindObjectsOfType<progress::PopupChallenges>(true)) {
        WireAds(challenges->Ads, wiring);
        // The menu's character dresses in the reward.
        wiring += challenges->RewardEquipped.Subscribe([] {
            if (auto* steve = game::progression::UI_Steve::Existing()) steve->ShowByEquip();
        });
    }
}

void WireProgressCourse(engine::scene::World& world, engine::core::Connections& wiring) {
    // The chests reach the course's challenges (the win reaches them with the course's end).
    WireProgressScreens(world, wiring);
    // Only the one LevelEvents found here is connected. The hub is looked up at each claim, and a
    // claim raised while there is no hub is dropped, not queued.
    if (auto* level = world.FindObjectOfType<game::level::LevelEvents>(true))
        wiring += level->ChestClaimed.Subscribe([] {
            if (auto* hub = progress::ChallengeCallback::Existing()) hub->ChestClaimCallback.Raise();
        });
}

}  // namespace content::scenes
