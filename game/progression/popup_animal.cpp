/*
 * Runs a carousel that keeps one pet slot active at a time. Show configures the slots from the
 * catalogue and then turns to the equipped pet. The two arrows work out a neighbour of _index and
 * go through ShowById, which stores the index and switches the slots.
 */
#include "game/progression/popup_animal.h"

#include "game/progression/animal_models.h"
#include "game/progression/ui_animal.h"

namespace game::progression {

void PopupAnimal::Start() {
    if (UI_Animal* preview = UI_Animal::Existing()) preview->Show(AnimalModels::GetData().EquipId);
}

void PopupAnimal::Show() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    const auto& list = AnimalModels::DataList();
    for (std::size_t i = 0; i < list.size() && i < AnimalList.size(); ++i)
        if (AnimalSlot* slot = AnimalList[i].Get()) slot->Config(list[i]);
    ShowById(AnimalModels::GetData().EquipId);
}

void PopupAnimal::ShowById(int id) {
    // An id outside the list changes nothing, so _index stays a usable position.
    if (id < 0 || static_cast<std::size_t>(id) >= AnimalList.size()) return;
    _index = id;
    for (const auto& slot : AnimalList)
        if (AnimalSlot* s = slot.Get()) s->SetActive(false);
    if (AnimalSlot* s = AnimalList[static_cast<std::size_t>(id)].Get()) {
        s->SetActive(true);
        s->Show();
    }
}

void PopupAnimal::OnClickNext() {
    if (AnimalList.empty()) return;
    ShowById((_index + 1) % static_cast<int>(AnimalList.size()));
}

void PopupAnimal::OnClickPrev() {
    if (AnimalList.empty()) return;
    const int count = static_cast<int>(AnimalList.size());
    // Adding count keeps the left side from going negative: with 5 slots, index 0 gives (0 - 1 +
    // 5) % 5 = 4.
    ShowById((_index - 1 + count) % count);
}

void PopupAnimal::Hide() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

void PopupAnimal::RequestReward(int id, std::function<void(int)> granted) {
    Ads.RewardVideo.Raise(id, std::move(granted));
}

}  // namespace game::progression
