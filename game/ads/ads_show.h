#pragma once
#include "game/ads/ads_show_type.h"
#include "game/base/singleton_game.h"

namespace game::ads {

// The pacing mode between the placements and the ad manager's paced interstitial.
class AdsShow : public frame::SingletonGame<AdsShow> {
  public:
    AdsShowType Type = AdsShowType::Direct;  // setting; the placements are built for Direct

    void Start() override;

    void ShowInterDirect();
    void ShowInterEvent(bool isWatchAds);
    void ShowInterInterspersed(AdsShowType type, bool isWatchAds);
    void ResetInterspersed() { _isShowInterspersed = false; }

    AdsShowType typeInterspersed() const { return _typeInterspersed; }
    bool isShowInterspersed() const { return _isShowInterspersed; }

  private:
    AdsShowType _typeInterspersed = AdsShowType::Direct;
    bool _isShowInterspersed = false;
};

}  // namespace game::ads
