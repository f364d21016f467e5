#include "game/progression/popup_map.h"

#include "engine/ui/rect_transform.h"
#include "game/progression/level_slot.h"
#include "game/progression/star_models.h"
#include "game/save/game_models.h"
#include "game/ui/ui_extensions.h"

namespace game::progression {

void PopupMap::Show() {
    if (ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    Init();
}

void PopupMap::Init() {
    // The star record is read once for the whole map.
    const auto stars = StarModels::Load();
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        LevelSlot* slot = Slots[i].Get();
        if (!slot) continue;
        const int level = static_cast<int>(i) + 1;
        const auto it = stars.find(StarModels::CourseName(level));
        slot->Config(level, it == stars.end() ? 0 : it->second.Stars);
    }
    StopCoroutine("CenterOnCurrent");
    StartCoroutine(CenterOnCurrent(), "CenterOnCurrent");
}

frame::Routine PopupMap::CenterOnCurrent() {
    co_await engine::routine::WaitSeconds(kCenterDelay);
    // Handles are read after the wait, as their objects may have gone meanwhile.
    engine::ui::ScrollRect* scroll = Scroll.Get();
    // Courses count from 1 and slots from 0, so course 7 is slot 6.
    const int index = frame::GameModels::GetCurrentLevel() - 1;
    // A current course off the map (none stored yet, or the boss course) leaves the view as it is.
    if (!scroll || index < 0 || index >= static_cast<int>(Slots.size())) co_return;
    LevelSlot* slot = Slots[static_cast<std::size_t>(index)].Get();
    if (!slot) co_return;
    ui::UIExtensions::ScrollToCenter(*scroll, slot->object().GetBehaviour<engine::ui::RectTransform>(), 0);
}

void PopupMap::Hide() {
    if (ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

}  // namespace game::progression
