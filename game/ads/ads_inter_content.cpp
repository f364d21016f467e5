/*
 * Gates the game's interstitial moments: each named operation picks its placement, the table row's
 * condition is evaluated against this object and the caller's state, and a pass goes on to
 * AdsShow. It also keeps a stored counter for open ads.
 */
#include "game/ads/ads_inter_content.h"

#include "engine/prefs/store.h"
#include "game/ads/ads_capping.h"
#include "game/ads/ads_show.h"

namespace game::ads {

void AdsInterContent::Show() {
    if (auto* adsShow = AdsShow::Instance()) adsShow->ShowInterDirect();
}

void AdsInterContent::Show(ui::InterPlacement placement, const PlacementState& state) {
    // The condition receives this object as well as the state, so a row can depend on flags such
    // as IsRate5Star. A refused placement ends here without reaching the pacing.
    if (PlacementOf(placement).condition(*this, state)) Show();
}

void AdsInterContent::Show_ButtonStart() {
    Show(ui::InterPlacement::ButtonStart);
}
void AdsInterContent::Show_PopupMap() {
    Show(ui::InterPlacement::PopupMap);
}
void AdsInterContent::Show_PopupDie(bool heartsShowAds) {
    // Only the fact this placement's caller knows is filled in; the other fields keep their
    // defaults.
    Show(ui::InterPlacement::PopupDie, {.heartsShowAds = heartsShowAds});
}
void AdsInterContent::Show_PopupDieMenu(bool heartsFirstLives) {
    Show(ui::InterPlacement::PopupDieMenu, {.heartsFirstLives = heartsFirstLives});
}
void AdsInterContent::Show_PopupWin() {
    Show(ui::InterPlacement::PopupWin);
}
void AdsInterContent::Show_PopupWinNext() {
    Show(ui::InterPlacement::PopupWinNext);
}
void AdsInterContent::Show_PopupWinMenu() {
    Show(ui::InterPlacement::PopupWinMenu);
}
void AdsInterContent::Show_PopupElderDragon() {
    Show(ui::InterPlacement::PopupElderDragon);
}
void AdsInterContent::Show_PopupReborn() {
    Show(ui::InterPlacement::PopupReborn);
}
void AdsInterContent::Show_PopupPause() {
    Show(ui::InterPlacement::PopupPause);
}
void AdsInterContent::Show_PopupStartReward() {
    Show(ui::InterPlacement::PopupStartReward);
}
void AdsInterContent::Show_ButtonElderDragon() {
    Show(ui::InterPlacement::ButtonElderDragon);
}

void AdsInterContent::ResetCapping() {
    if (auto* adsCapping = AdsCapping::Instance()) adsCapping->ResetCapping();
}

void AdsInterContent::Show_OpenAds() {
    if (IsShowOpenAds) return;
    IsShowOpenAds = true;
    // Through this path the stored count goes from 0 to 1 and then stays, across later runs too; a
    // direct AddOpenAds call adds one every time.
    if (engine::prefs::Store::Get().GetInt(kOpenAdsKey, 0) <= 0) AddOpenAds();
}

void AdsInterContent::AddOpenAds() {
    auto& prefs = engine::prefs::Store::Get();
    prefs.SetInt(kOpenAdsKey, prefs.GetInt(kOpenAdsKey, 0) + 1);
}

}  // namespace game::ads
