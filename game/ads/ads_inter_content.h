#pragma once
#include "game/ads/ads_placements.h"
#include "game/base/singleton_game.h"

namespace game::ads {

// The interstitial placements: each moment of the game that may show an interstitial calls
// its own operation here, which applies that moment's condition (its row of the placement
// table) and passes the request on to the pacing (AdsShow), which passes it to the ad
// manager's paced interstitial.
class AdsInterContent : public frame::SingletonGame<AdsInterContent> {
  public:
    bool IsShowOpenAds = false;  // set by the first Show_OpenAds of this behaviour's life
    bool IsRate5Star = false;    // set by a five-star rating; blocks Show_PopupWin

    void Show_ButtonStart();
    void Show_PopupMap();
    // The death popup's placements hang on the hearts the run has left, which the caller
    // (who can see the HUD) tells: fewer than nine, and exactly nine.
    void Show_PopupDie(bool heartsShowAds);
    void Show_PopupDieMenu(bool heartsFirstLives);
    void Show_PopupWin();
    void Show_PopupWinNext();
    void Show_PopupWinMenu();
    void Show_PopupElderDragon();
    void Show_PopupReborn();
    void Show_PopupPause();
    void Show_PopupStartReward();
    void Show_ButtonElderDragon();
    // The placement's row decides; the named operations above are its rows.
    void Show(ui::InterPlacement placement, const PlacementState& state = {});

    void ResetCapping();
    void Show_OpenAds();
    void AddOpenAds();

    static constexpr const char* kOpenAdsKey = "inter_open_ads";

  private:
    void Show();
};

}  // namespace game::ads
