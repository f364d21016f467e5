#pragma once
#include <cstdint>

#include "engine/core/signal.h"
#include "game/base/singleton_game.h"

namespace game::ads {

// The mediation interstitial used as an app-open ad: shown once at the start of a game (from
// the second start of the app on) and, after that, when the player comes back to the game.
// Every mediation interstitial displayed starts its capping interval.
class AdsInterOpenAds : public frame::SingletonGame<AdsInterOpenAds> {
  public:
    // Settings of the object that carries the behaviour.
    bool IsOff = false;
    std::int32_t CappingTime = 30;  // seconds after any interstitial when returns show nothing

    static constexpr double kShowDelaySeconds = 0.2;
    static constexpr double kAfterFullscreenSeconds = 1.0;

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    // The start of a game: opens the way for returns to show an ad.
    void ShowInStartGame();
    void ShowAdIfAvailableStartGame();
    void ShowAdIfAvailable();
    void Capping();

    // For the dump and tests.
    bool isCapping() const { return _isCapping; }
    bool isApplovinShow() const { return _isApplovinShow; }
    bool isShowInStartGame() const { return _isShowInStartGame; }

  private:
    void OnFullscreenShow(bool shown);
    void Show(bool isStart);
    static frame::Routine InterCloseRoutine(AdsInterOpenAds* self);
    static frame::Routine CappingAppOpenAdsRoutine(AdsInterOpenAds* self);
    static frame::Routine ShowAdsRoutine(AdsInterOpenAds* self);

    bool _isCapping = false;
    bool _isApplovinShow = false;
    bool _isShowInStartGame = false;
    bool started_ = false;
    engine::core::Connection mediationShow_;
    engine::core::Connection interShow_;
    engine::core::Connection backfillShow_;
};

}  // namespace game::ads
