/*
 * Switches objective panels, shows a timed pointing hand in one case and writes the TNT counter.
 */
#include "game/modes/ui_tutorial_fight.h"

#include "game/i18n/localization.h"
#include "game/save/game_models.h"

namespace game::modes {

void UI_Tutorial_Fight::Show(int id) {
    // Stopped on every call, or a timer left from an earlier Show could cut a new hand short.
    StopCoroutine("HideHand");
    // With kHandLevel 5, Show(0) at MaxLevel 5 brings the hand; Show(1), or MaxLevel 6, switches
    // it off at once.
    const bool hand = id == 0 && frame::GameModels::GetData().MaxLevel == kHandLevel;
    if (engine::scene::Object* h = HandTutorial.Get()) h->SetActive(hand);
    if (hand) StartCoroutine(HideHand(), "HideHand");
    for (const auto& panel : TutorialList)
        if (panel) panel->SetActive(false);
    if (id >= 0 && static_cast<std::size_t>(id) < TutorialList.size())
        if (engine::scene::Object* panel = TutorialList[static_cast<std::size_t>(id)].Get())
            panel->SetActive(true);
}

frame::Routine UI_Tutorial_Fight::HideHand() {
    co_await engine::routine::WaitSeconds(kHandSeconds);
    if (engine::scene::Object* h = HandTutorial.Get()) h->SetActive(false);
}

std::string UI_Tutorial_Fight::CounterText(int found, int max) {
    return i18n::TrFormat("fight.find_tnt", {{"found", std::to_string(found)}, {"max", std::to_string(max)}});
}

void UI_Tutorial_Fight::UpdateTnt(int found, int max) {
    engine::ui::Text* t = TxtNumberTnt.Get();
    // The pill is reached as the text's parent, so without the text neither can be updated.
    if (!t) return;
    t->text = CounterText(found, max);
    // The counter's pill stays hidden until a fight course first counts.
    if (engine::scene::Transform* pill = t->transform().parent()) pill->object().SetActive(true);
}

}  // namespace game::modes
