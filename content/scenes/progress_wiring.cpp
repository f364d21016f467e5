#include "content/scenes/scene_wiring.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ads/ads_inter_content.h"
#include "game/art/model_catalog.h"
#include "game/frame/menu_manager.h"
#include "game/frame/zarn_save.h"
#include "game/level/level_events.h"
#include "game/progression/challenge_callback.h"
#include "game/progression/popup_challenges.h"
#include "game/progression/popup_daily_reward.h"
#include "game/progression/popup_leaderboard.h"
#include "game/progression/popup_map.h"
#include "game/progression/ui_steve.h"

namespace content::scenes {

namespace progress = game::progression;

void WireProgressMenu(engine::scene::World& world, engine::core::Connections& wiring) {
    if (auto* menu = world.FindObjectOfType<game::frame::MenuManager>(true)) {
        wiring += menu->MapClicked.Subscribe([] { progress::PopupMap::Instance()->Show(); });
        wiring += menu->LeaderboardClicked.Subscribe([] { progress::PopupLeaderboard::Instance()->Show(); });
        wiring += menu->DailyRewardClicked.Subscribe([] { progress::PopupDailyReward::Instance()->Show(); });
        wiring += menu->ChallengesClicked.Subscribe([] { progress::PopupChallenges::Instance()->Show(); });
    }
    for (auto* map : world.FindObjectsOfType<progress::PopupMap>(true))
        wiring +=
            map->CourseChosen.Subscribe([] { game::ads::AdsInterContent::Instance()->Show_PopupMap(); });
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
    if (auto* level = world.FindObjectOfType<game::level::LevelEvents>(true))
        wiring += level->ChestClaimed.Subscribe([] {
            if (auto* hub = progress::ChallengeCallback::Existing()) hub->ChestClaimCallback.Raise();
        });
}

}  // namespace content::scenes
