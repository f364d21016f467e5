#pragma once
#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/progression/animal_slot.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_base.h"

namespace game::progression {

// The pets carousel of the menu: one pet at a time, previous and next wrapping around.
class PopupAnimal : public frame::SingletonGame<PopupAnimal> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    std::vector<engine::scene::Handle<AnimalSlot>> AnimalList;  // slot position = pet id

    // The menu starts showing the equipped pet beside the character.
    void Start() override;
    void Show();
    void ShowById(int id);
    void OnClickNext();
    void OnClickPrev();
    void Hide();
    // A rewarded ad for this screen or one of its slots; `granted` gets the reward's id.
    void RequestReward(int id, std::function<void(int)> granted);

    ui::AdRequests Ads;
    engine::core::Signal<> MoneyChanged;  // a slot spent the stored money

    int index() const { return _index; }

  private:
    int _index = 0;
};

}  // namespace game::progression
