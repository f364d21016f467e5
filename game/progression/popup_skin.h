#pragma once
#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/progression/skin_slot.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_base.h"

namespace game::progression {

// The skins shop of the menu: every skin of the catalogue in its slot.
class PopupSkin : public frame::SingletonGame<PopupSkin> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    std::vector<engine::scene::Handle<SkinSlot>> Slots;  // in catalogue order

    void Show();
    // Shows every slot as its skin's state stands now.
    void Init();
    void Hide();
    // A rewarded ad for this screen or one of its slots; `granted` gets the reward's id.
    void RequestReward(int id, std::function<void(int)> granted);

    ui::AdRequests Ads;
    engine::core::Signal<> MoneyChanged;  // a slot spent the stored money
};

}  // namespace game::progression
