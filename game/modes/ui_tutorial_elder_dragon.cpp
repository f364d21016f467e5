/*
 * Switches objective panels, times the pointing hand and writes the fire counter. Show starts the
 * hand's coroutine and keeps its handle, so that the next Show can stop it.
 */
#include "game/modes/ui_tutorial_elder_dragon.h"
#include "game/i18n/localization.h"

namespace game::modes {

void UI_Tutorial_ElderDragon::Show(int id) {
    if (HandTutorial) HandTutorial->SetActive(true);
    // A second panel restarts the hand's time rather than letting the first one's end cut it.
    StopCoroutine(_hand);
    _hand = StartCoroutine(HideHand());
    // Every panel goes off before one is chosen, so an id outside the list, such as -1, leaves
    // none showing.
    for (const auto& panel : TutorialList)
        if (panel) panel->SetActive(false);
    if (id >= 0 && static_cast<std::size_t>(id) < TutorialList.size())
        if (const auto& panel = TutorialList[static_cast<std::size_t>(id)]) panel->SetActive(true);
}

frame::Routine UI_Tutorial_ElderDragon::HideHand() {
    co_await engine::routine::WaitSeconds(kHandSeconds);
    if (HandTutorial) HandTutorial->SetActive(false);
}

std::string UI_Tutorial_ElderDragon::MagmaText(int done, int max) {
    return i18n::TrFormat("elder.destroy", {{"done", std::to_string(done)}, {"max", std::to_string(max)}});
}

void UI_Tutorial_ElderDragon::UpdateMagma(int done, int max) {
    if (engine::ui::Text* t = TxtNumberMagma.Get()) t->text = MagmaText(done, max);
}

}  // namespace game::modes
