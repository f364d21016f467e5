/*
 * Shows one tutorial panel at a time for a fixed period. While Busy returns true, Show only stores
 * the id in _waiting, and Update shows it later.
 */
#include "game/ui/ui_tutorial_trigger.h"

#include <string>

#include "engine/core/log.h"

namespace game::ui {

void UI_TutorialTrigger::HideAll() {
    for (const auto& panel : TutorialList)
        if (panel) panel->SetActive(false);
}

void UI_TutorialTrigger::Update() {
    if (_waiting < 0 || (Busy && Busy())) return;
    const int id = _waiting;
    // Cleared before the call, because Show may store the id again.
    _waiting = -1;
    Show(id);
}

void UI_TutorialTrigger::Show(int id) {
    if (Busy && Busy()) {
        _waiting = id;
        return;
    }
    HideAll();
    if (id < 0 || static_cast<std::size_t>(id) >= TutorialList.size()) {
        // A course authored with a trigger id we have no panel for: nothing to show.
        engine::core::Log("[UI_TutorialTrigger] - no tutorial panel " + std::to_string(id));
        return;
    }
    if (const auto& panel = TutorialList[static_cast<std::size_t>(id)]) panel->SetActive(true);
    // Without this, the previous panel's countdown would hide the new one early.
    StopCoroutine(_hide);
    _hide = StartCoroutine(HideLater());
}

frame::Routine UI_TutorialTrigger::HideLater() {
    co_await engine::routine::WaitSeconds(kShowSeconds);
    HideAll();
}

}  // namespace game::ui
