#pragma once
#include <vector>

#include "game/progression/skin_config.h"
#include "game/save/skin_data.h"

namespace game::progression {

// The skin catalogue and the player's skins (the save document's SkinData). Every change
// saves the document at once.
class SkinModels {
  public:
    // In id order; built on first use.
    static const std::vector<SkinConfig>& DataList();

    static frame::SkinData& GetData();
    static const SkinConfig* GetConfig(int id);
    // The first record for the skin, should a stored document hold several; null without one.
    static frame::SkinOwner* GetOwner(int id);
    static bool IsBuy(int id);

    // Owned and equipped. Takes no gold: sellers pay first.
    static void Buy(int id);
    // One more rewarded ad watched towards the skin; owned once the catalogue's count is met.
    // Never equips.
    static void WatchAds(int id);
    static void Equip(int id);
    // Up to three skins still to unlock by ads, in a fresh random order.
    static std::vector<SkinConfig> GetSkinWatchAdsList();

    static constexpr int kWatchAdsOffer = 3;
};

}  // namespace game::progression
