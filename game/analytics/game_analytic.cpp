/*
 * Turns play, ad and rating moments into analytics events. Apart from AdImpression, each report
 * goes through Send, which drops it when its guard or a missing SDK says so and keeps SDK
 * exceptions away from the game. Events that carry a course number read it from the save models at
 * the moment of sending.
 */
#include "game/analytics/game_analytic.h"

#include <exception>
#include <functional>

#include "engine/core/log.h"
#include "game/analytics/firebase_execute.h"
#include "game/save/game_models.h"
#include "services/dispatch/provider.h"

namespace game::analytics {

namespace {

using services::analytics::AnalyticsSdk;

enum class Guard { None, Caught, Initialised };

// Builds and hands over one event under its guard. An SDK error is written to the log and
// goes no further, whatever the guard says: an unguarded report that failed must not take
// the game down with it.
void Send(Guard guard, const std::function<void(AnalyticsSdk&)>& send) {
    // Only Initialised is tested here; None and Caught take the same path through this function.
    // Before the flag is raised such events are dropped, not queued for later.
    if (guard == Guard::Initialised && !FirebaseExecute::isFirebaseInitialized) return;
    AnalyticsSdk* sdk = services::dispatch::Provider<AnalyticsSdk>::Get();
    if (!sdk) return;
    try {
        // The event is built inside the try as well, so an exception from reading the course
        // number is logged like one from the SDK.
        send(*sdk);
    } catch (const std::exception& e) {
        engine::core::Log(e.what());
    }
}

// The lambda keeps just the pointer, which is enough because Send runs it before returning and the
// callers pass literals.
void Plain(Guard guard, const char* name) {
    Send(guard, [name](AnalyticsSdk& sdk) { sdk.LogEvent(name); });
}

}  // namespace

int GameAnalytic::CurrentLevel() {
    return frame::GameModels::GetCurrentLevel();
}

// The course number becomes part of the event name, so course 12 logs Play_12 and each course has
// an event of its own. PlayLevel instead keeps one name and sends the number as a parameter.
void GameAnalytic::PlayLevelFunnel() {
    Send(Guard::Caught, [](AnalyticsSdk& sdk) { sdk.LogEvent("Play_" + std::to_string(CurrentLevel())); });
}

void GameAnalytic::PlayLevel() {
    Send(Guard::None,
         [](AnalyticsSdk& sdk) { sdk.LogEvent("PlayLevel", "Play", std::int64_t{CurrentLevel()}); });
}

void GameAnalytic::PlayLoseLevelFunnel() {
    Send(Guard::Caught,
         [](AnalyticsSdk& sdk) { sdk.LogEvent("PlayLose_" + std::to_string(CurrentLevel())); });
}

void GameAnalytic::PlayLevelLose() {
    Send(Guard::None,
         [](AnalyticsSdk& sdk) { sdk.LogEvent("PlayLose", "PlayLose", std::int64_t{CurrentLevel()}); });
}

void GameAnalytic::NumberDie() {
    Send(Guard::None, [](AnalyticsSdk& sdk) {
        sdk.LogEvent("NumberDie", "LevelNumberDie", std::int64_t{CurrentLevel()});
    });
}

void GameAnalytic::WinWithLives(int lives) {
    Send(Guard::None, [lives](AnalyticsSdk& sdk) {
        // Course 12 finished with 3 lives gives 12_3. The string is a named local because the view
        // passed below must stay valid during the call.
        const std::string value = std::to_string(CurrentLevel()) + "_" + std::to_string(lives);
        sdk.LogEvent("Win", "WinWithLives", std::string_view(value));
    });
}

void GameAnalytic::WatchAds(int id) {
    Send(Guard::Caught,
         [id](AnalyticsSdk& sdk) { sdk.LogEvent("WatchAds", "AdsSuccess", std::int64_t{id}); });
}

void GameAnalytic::InterAds() {
    Plain(Guard::Initialised, "i_inter");
}
void GameAnalytic::InterShowError() {
    Plain(Guard::Initialised, "i_inter_error");
}
void GameAnalytic::InterLoadError() {
    Plain(Guard::Initialised, "i_inter_load_error");
}
void GameAnalytic::RewardAds() {
    Plain(Guard::Initialised, "i_reward");
}
void GameAnalytic::InterRewardAds() {
    Plain(Guard::Initialised, "i_inter_reward");
}
void GameAnalytic::BannerAds() {
    Plain(Guard::Initialised, "i_banner");
}
void GameAnalytic::OpenAds() {
    Plain(Guard::Initialised, "i_open_ads");
}

void GameAnalytic::RewardBackFillAds(int level) {
    static const char* const kNames[] = {"i_reward_bf", "i_reward_bf_m", "i_reward_bf_ap"};
    // Levels 0, 1 and 2 pick the plain, _m and _ap names in that order; any other level is ignored
    // without a report, which also keeps the index inside the array.
    if (level < 0 || level > 2) return;
    Plain(Guard::Initialised, kNames[level]);
}

void GameAnalytic::AdsBackFillInter() {
    Plain(Guard::Initialised, "i_back_fill");
}
void GameAnalytic::AdsBackFillInter_Medium() {
    Plain(Guard::Initialised, "i_back_fill_m");
}
void GameAnalytic::AdsBackFillInter_AllPrice() {
    Plain(Guard::Initialised, "i_back_fill_ap");
}
void GameAnalytic::Rate5() {
    Plain(Guard::Caught, "rate_5");
}
void GameAnalytic::RateSmall() {
    Plain(Guard::Caught, "rate_small");
}

// Bypasses Send, so the caller must be ready for an exception. If the first LogEvent throws, the
// second name is not sent.
void GameAnalytic::AdImpression(const std::vector<services::analytics::Parameter>& parameters) {
    AnalyticsSdk* sdk = services::dispatch::Provider<AnalyticsSdk>::Get();
    if (!sdk) return;
    sdk->LogEvent("ad_impression_abi", parameters);
    sdk->LogEvent("ad_impression", parameters);
}

}  // namespace game::analytics
