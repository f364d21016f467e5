/*
 * Passes an interstitial request on to AdsManager only if it arrives through the entry that
 * matches Type; the other two entries then do nothing. In Interspersed mode _typeInterspersed
 * holds the kind whose turn is next, and Start gives Event the first turn.
 */
#include "game/ads/ads_show.h"

#include "game/ads/ads_capping.h"
#include "game/ads/ads_manager.h"

namespace game::ads {

void AdsShow::Start() {
    if (Type == AdsShowType::Interspersed) _typeInterspersed = AdsShowType::Event;
}

void AdsShow::ShowInterDirect() {
    if (Type == AdsShowType::Direct)
        if (auto* adsManager = AdsManager::Instance()) adsManager->ShowInter();
}

void AdsShow::ShowInterEvent(bool isWatchAds) {
    if (!isWatchAds && Type == AdsShowType::Event)
        if (auto* adsManager = AdsManager::Instance()) adsManager->ShowInter();
}

void AdsShow::ShowInterInterspersed(AdsShowType type, bool isWatchAds) {
    if (Type != AdsShowType::Interspersed || _isShowInterspersed || !AdsCapping::IsCanShowInter) return;
    if (type == AdsShowType::Direct && _typeInterspersed == AdsShowType::Direct) {
        _typeInterspersed = AdsShowType::Event;
        if (auto* adsManager = AdsManager::Instance()) adsManager->ShowInter();
        // Set even if no manager exists. Both kinds are then refused until ResetInterspersed.
        _isShowInterspersed = true;
    } else if (type == AdsShowType::Event && _typeInterspersed == AdsShowType::Event) {
        // The turn passes to Direct even when isWatchAds suppresses this interstitial.
        _typeInterspersed = AdsShowType::Direct;
        if (!isWatchAds)
            if (auto* adsManager = AdsManager::Instance()) adsManager->ShowInter();
    }
}

}  // namespace game::ads
