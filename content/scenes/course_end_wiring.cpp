#include "content/courses/course_templates.h"
#include "content/scenes/scene_wiring.h"
#include "engine/scene/world.h"
#include "game/ads/ads_inter_content.h"
#include "game/analytics/game_analytic.h"
#include "game/base/constants.h"
#include "game/flow/course_end.h"
#include "game/flow/game_manager.h"
#include "game/level/ghost_race.h"
#include "game/level/level_events.h"
#include "game/modes/elder_dragon.h"
#include "game/modes/popup_elder_dragon.h"
#include "game/player/steve_controller.h"
#include "game/progression/challenge_callback.h"
#include "game/progression/popup_skin_claim.h"
#include "game/progression/popup_skin_watchs.h"
#include "game/progression/star_models.h"
#include "game/save/game_save.h"
#include "game/sound/sound_manager.h"
#include "game/ui/popup_died.h"
#include "game/ui/popup_rate.h"
#include "game/ui/popup_reborn.h"
#include "game/ui/popup_win.h"
#include "game/ui/ui_gold.h"
#include "game/ui/ui_heart.h"
#include "game/ui/ui_run_clock.h"

namespace content::scenes {

namespace {

using game::frame::GameEnum;
using game::frame::WinRun;
using game::progression::PopupSkinClaim;
using game::progression::PopupSkinWatchs;
using game::ui::PopupRate;

bool Parkour(const WinRun& run) {
    return run.type == GameEnum::GameType::Parkour;
}

// The first course won while course 4 is the highest unlocked one, before any rating.
bool RateDue(const WinRun& run) {
    return Parkour(run) && run.maxLevelBefore == game::frame::Constants::RateLevel &&
           !game::frame::GameSave::IsRate();
}

// The picked-up skin is the player's for a rewarded ad: without ads there is nothing to offer.
bool SkinClaimDue(const WinRun& run) {
    const PopupSkinClaim* claim = PopupSkinClaim::Existing();
    return Parkour(run) && run.skinClaimId > 0 && claim && !claim->Ads.AdsOff();
}

// The ad skins' offer: once per app session, with a rewarded ad ready to show, never on the
// first course, in the rating's turn or in a run whose picked-up skin was just offered.
bool SkinWatchsDue(const WinRun& run) {
    const PopupSkinWatchs* offer = PopupSkinWatchs::Existing();
    return Parkour(run) && !PopupSkinWatchs::OfferedThisSession && !SkinClaimDue(run) && !RateDue(run) &&
           run.maxLevelBefore != 1 && offer && PopupSkinWatchs::HasOffer() && offer->Ads.RewardReady();
}

// The run is over for the player the moment the course is won: the race records its finish,
// the controls are taken and a death screen of the same moment closes (screens never stack).
void EndTheRun() {
    if (auto* clock = engine::scene::World::Get().FindObjectOfType<game::ui::UI_RunClock>(true))
        clock->Stop();
    if (auto* race = game::level::GhostRace::Existing()) race->OnFinished();
    if (auto* p = game::player::SteveController::Existing()) p->Finish();
    if (game::ui::PopupDied* died = game::ui::PopupDied::Existing())
        if (game::ui::PopupBase* popup = died->PopupBase.Get()) popup->Exit();
    if (game::ui::PopupReborn* reborn = game::ui::PopupReborn::Existing()) reborn->Cancel();
}

// The run's stars, measured against the par its course file holds, kept with the win.
void StoreStars(WinRun& run) {
    using game::progression::StarModels;
    game::progression::StarRun stars;
    stars.course = run.type == GameEnum::GameType::ElderDragon ? std::string(StarModels::kBossCourse)
                                                               : StarModels::CourseName(run.level);
    stars.seconds = run.time;
    stars.heartsLost = run.deaths;
    if (const auto def = content::courses::RegisteredCourse(stars.course)) stars.par = def->par;
    const StarModels::Result result = StarModels::RecordWin(stars);
    run.starsEarned = result.earned;
    run.starsBefore = result.before;
    run.starsAfter = result.after;
    run.par = stars.par;
}

}  // namespace

void WireCourseEnd(engine::scene::World& world, game::frame::CourseEnd& end,
                   engine::core::Connections& wiring) {
    // The course's end, in order: the finish stores the win, then these steps (each when it is
    // due), then the win screen.
    end.Steps = {
        {"PopupSkinClaim", SkinClaimDue, [](const WinRun&) { PopupSkinClaim::Existing()->Show(); }},
        {"PopupSkinWatchs", SkinWatchsDue, [](const WinRun&) { PopupSkinWatchs::Existing()->Show(); }},
        {"PopupRate", RateDue, [](const WinRun&) { PopupRate::Instance()->Show(); }},
    };
    const engine::scene::Handle<game::frame::CourseEnd> handle(&end);
    const auto done = [handle](const char* step) {
        return [handle, step](auto&&...) {
            if (game::frame::CourseEnd* e = handle.Get()) e->StepDone(step);
        };
    };
    for (auto* claim : world.FindObjectsOfType<PopupSkinClaim>(true)) {
        wiring += claim->Done.Subscribe(done("PopupSkinClaim"));
        wiring += claim->AskPendingSkin.Subscribe([](int& id) {
            if (const auto* manager = game::frame::GameManager::Existing()) id = manager->SkinClaimId;
        });
        wiring += claim->ClaimCleared.Subscribe([] {
            if (auto* manager = game::frame::GameManager::Existing()) manager->SkinClaimId = 0;
        });
    }
    for (auto* offer : world.FindObjectsOfType<PopupSkinWatchs>(true))
        wiring += offer->Done.Subscribe([handle, step = done("PopupSkinWatchs")](bool adWatched) {
            // The player has just watched an ad: the win screen opens without one.
            if (adWatched)
                if (auto* win = game::ui::PopupWin::Existing()) win->SkipInter = true;
            step();
        });
    for (auto* rate : world.FindObjectsOfType<PopupRate>(true))
        wiring += rate->Done.Subscribe(done("PopupRate"));

    // The HUD holds the run's gold and lives; it may be hidden later, so it is known now.
    const engine::scene::Handle<game::ui::UI_Gold> gold(world.FindObjectOfType<game::ui::UI_Gold>(true));
    const engine::scene::Handle<game::ui::UI_Heart> hearts(world.FindObjectOfType<game::ui::UI_Heart>(true));
    wiring += end.AskRun.Subscribe([gold, hearts](WinRun& run) {
        if (const auto* g = gold ? gold.Get() : game::ui::UI_Gold::Existing()) run.gold = g->TotalGoldClaim();
        if (const auto* h = hearts ? hearts.Get() : game::ui::UI_Heart::Existing())
            run.lives = h->GetTotalHeart();
    });
    wiring += end.Reached.Subscribe(&EndTheRun);
    wiring += end.Storing.Subscribe(&StoreStars);
    // Inside the win's transaction: the challenges count the won course with it.
    wiring +=
        end.Won.Subscribe([](const WinRun& run) { game::analytics::GameAnalytic::WinWithLives(run.lives); });
    wiring += end.Won.Subscribe([](const WinRun&) {
        if (auto* hub = game::progression::ChallengeCallback::Existing()) hub->PopupWinCallback.Raise();
    });
    for (auto* victory : world.FindObjectsOfType<game::modes::PopupElderDragon>(true)) {
        WireAds(victory->Ads, wiring);
        wiring += victory->Opened.Subscribe([] {
            if (auto* sounds = game::sound::SoundManager::Instance()) sounds->StopAllMusic();
        });
    }
    wiring += end.WinScreen.Subscribe([](const WinRun& run) {
        if (!Parkour(run)) {
            game::modes::PopupElderDragon::Instance()->Show(run);
            return;
        }
        game::ui::PopupWin::Instance()->Show(run);
    });

    // The finish, the last fight enemy and the egg win; the finish and a fight's delayed end
    // open the screens, the boss course's open once the dragon has died.
    if (auto* level = world.FindObjectOfType<game::level::LevelEvents>(true)) {
        wiring += level->Won.Subscribe([handle] {
            if (game::frame::CourseEnd* e = handle.Get()) e->Win();
        });
        wiring += level->Finished.Subscribe([handle] {
            if (game::frame::CourseEnd* e = handle.Get()) e->ShowEnd();
        });
    }
}

void WireDragon(game::modes::ElderDragon& dragon, engine::core::Connections& wiring) {
    wiring += dragon.Defeated.Subscribe([] {
        if (auto* end = game::frame::CourseEnd::Existing()) end->ShowEnd();
    });
}

// The dragon of the boss course is built when the game manager wakes, after the scene's
// wiring, so it is looked for when the course starts.
void WireBoss(engine::scene::World& world, engine::core::Connections& wiring) {
    auto* manager = world.FindObjectOfType<game::frame::GameManager>(true);
    if (!manager) return;
    wiring += manager->CourseStarted.Subscribe([&wiring] {
        for (auto* dragon : engine::scene::World::Get().FindObjectsOfType<game::modes::ElderDragon>(true))
            WireDragon(*dragon, wiring);
    });
}

}  // namespace content::scenes
