#pragma once
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/mono_base.h"
#include "game/progression/animal_config.h"

namespace game::progression {

// One pet of the pets carousel and the one way forward its state allows: buy, claim for an
// ad, equip, or the equipped mark.
class AnimalSlot : public frame::MonoBase {
  public:
    engine::scene::Handle<engine::ui::Text> TxtCoin;
    engine::scene::ObjectHandle ButtonBuy;
    engine::scene::ObjectHandle ButtonClaim;  // one rewarded ad
    engine::scene::ObjectHandle ButtonEquip;
    engine::scene::ObjectHandle PanelEquip;

    void Config(const AnimalConfig& c);
    // Config with its own pet.
    void Show();
    void OnClickBuy();
    void OnClickWatchAds();
    void OnClickEquip();

    const AnimalConfig& config() const { return _c; }

  private:
    AnimalConfig _c;
};

}  // namespace game::progression
