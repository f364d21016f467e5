/*
 * Opens the skin shop and pairs catalogue entries with slots by position, redrawing them on each
 * Show. Ad requests leave through the Ads signal with their callback attached.
 */
#include "game/progression/popup_skin.h"

#include "game/progression/skin_models.h"

namespace game::progression {

void PopupSkin::Show() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    Init();
}

void PopupSkin::Init() {
    const auto& list = SkinModels::DataList();
    // Stops at the end of the shorter list.
    for (std::size_t i = 0; i < list.size() && i < Slots.size(); ++i)
        if (SkinSlot* slot = Slots[i].Get()) slot->Config(list[i]);
}

void PopupSkin::Hide() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

void PopupSkin::RequestReward(int id, std::function<void(int)> granted) {
    Ads.RewardVideo.Raise(id, std::move(granted));
}

}  // namespace game::progression
