#include "game/ads/ads_inter_content.h"

#include "engine/prefs/store.h"
#include "game/ads/ads_capping.h"
#include "game/ads/ads_show.h"
#include "game/frame/game_models.h"

namespace game::ads {

namespace {
bool MaxLevelAbove1() {
    return frame::GameModels::GetData().MaxLevel > 1;
}
}  // namespace

void AdsInterContent::Show() {
    if (auto* adsShow = AdsShow::Instance()) adsShow->ShowInterDirect();
}

void AdsInterContent::Show_ButtonStart() {
    if (MaxLevelAbove1()) Show();
}

void AdsInterContent::Show_PopupMap() {
    if (MaxLevelAbove1()) Show();
}

void AdsInterContent::Show_PopupDie(bool heartsShowAds) {
    if (heartsShowAds) Show();
}

void AdsInterContent::Show_PopupDieMenu(bool heartsFirstLives) {
    if (heartsFirstLives) Show();
}

void AdsInterContent::Show_PopupWin() {
    if (!IsRate5Star) Show();
}

void AdsInterContent::Show_PopupWinNext() {
    IsRate5Star = false;
    Show();
}

void AdsInterContent::Show_PopupWinMenu() {
    IsRate5Star = false;
    Show();
}

void AdsInterContent::Show_PopupElderDragon() {
    Show();
}
void AdsInterContent::Show_PopupReborn() {
    Show();
}
void AdsInterContent::Show_PopupPause() {
    Show();
}
void AdsInterContent::Show_PopupStartReward() {
    Show();
}
void AdsInterContent::Show_ButtonElderDragon() {
    Show();
}

void AdsInterContent::ResetCapping() {
    if (auto* adsCapping = AdsCapping::Instance()) adsCapping->ResetCapping();
}

void AdsInterContent::Show_OpenAds() {
    if (IsShowOpenAds) return;
    IsShowOpenAds = true;
    if (engine::prefs::Store::Get().GetInt(kOpenAdsKey, 0) <= 0) AddOpenAds();
}

void AdsInterContent::AddOpenAds() {
    auto& prefs = engine::prefs::Store::Get();
    prefs.SetInt(kOpenAdsKey, prefs.GetInt(kOpenAdsKey, 0) + 1);
}

}  // namespace game::ads
