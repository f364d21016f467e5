#pragma once
#include <string>
#include <vector>

#include "services/analytics/analytics_sdk.h"

namespace game::analytics {

// The one way game code reports play and ad events to the analytics SDK. Every operation is
// fire-and-forget: it never returns anything and never stops play.
class GameAnalytic {
  public:
    GameAnalytic() = delete;

    static void PlayLevelFunnel();
    static void PlayLevel();
    static void PlayLoseLevelFunnel();
    static void PlayLevelLose();
    static void NumberDie();
    static void WinWithLives(int lives);
    static void WatchAds(int id);
    static void InterAds();
    static void InterShowError();
    static void InterLoadError();
    static void RewardAds();
    static void InterRewardAds();
    static void BannerAds();
    static void OpenAds();
    static void RewardBackFillAds(int level);
    static void AdsBackFillInter();
    static void AdsBackFillInter_Medium();
    static void AdsBackFillInter_AllPrice();
    static void Rate5();
    static void RateSmall();

    // The revenue report of a paid ad impression: the same parameters under two names.
    // Not guarded by the initialisation flag; an SDK error is left to the caller.
    static void AdImpression(const std::vector<services::analytics::Parameter>& parameters);

    // The current course number n of the event names ("Play_12").
    static int CurrentLevel();
};

}  // namespace game::analytics
