/*
 * Builds the fight course's overlay on a canvas: a counter pill, two objective pills and a hand
 * image, hung under one stretched root that carries the UI_Tutorial_Fight behaviour. The builder
 * hands that behaviour the parts it works with, and returns it to the caller. The counter, the
 * panels and the hand are set inactive here while the root stays active.
 */
#include <string>

#include "content/scenes/fight_hud.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/i18n/localization.h"
#include "game/modes/ui_tutorial_fight.h"
#include "game/ui/ui_style.h"

namespace content::scenes {

using engine::scene::Object;
using S = game::ui::UiStyle;

game::modes::UI_Tutorial_Fight* BuildFightHud(Object* canvas) {
    Object* root = S::Node(canvas, "UI_Tutorial_Fight");
    S::Rect(root).Stretch();
    auto* fight = root->AddBehaviour<game::modes::UI_Tutorial_Fight>();

    // Light, so the counter's green figures read (its markup's "green" is a dark one).
    Object* counter = S::LightPill(root, "Counter", {520.0f, 96.0f});
    S::Rect(counter).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).At({0.0f, -150.0f});
    Object* text = S::Node(counter, "TxtNumberTnt");
    S::Rect(text).Stretch(12.0f);
    fight->TxtNumberTnt = S::AddText(text, "", S::kHud, S::kInk, false);
    counter->SetActive(false);

    // The order sets the index: TutorialList[0] is the TNT objective, TutorialList[1] the safe
    // one.
    const std::string objectives[] = {game::i18n::Tr("fight.objective_tnt"),
                                      game::i18n::Tr("fight.objective_safe")};
    for (int i = 0; i < 2; ++i) {
        Object* panel = S::Pill(root, "Tutorial_" + std::to_string(i), {1240.0f, 100.0f});
        // Both panels share this place, so show one at a time; the counter ends at 150 + 96 = 246,
        // which leaves 16 above them.
        S::Rect(panel).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).At({0.0f, -262.0f});
        Object* line = S::Node(panel, "Text");
        S::Rect(line).Stretch(14.0f);
        S::AddText(line, objectives[i], S::kBody)->wrap = false;
        panel->SetActive(false);
        fight->TutorialList.emplace_back(panel);
    }

    // Beside the counter, pointing at it: what the first fight is about.
    Object* hand = S::Node(root, "HandTutorial");
    S::Rect(hand).Anchor({0.5f, 1.0f}).Size({150.0f, 150.0f}).At({-345.0f, -140.0f});
    S::AddImage(hand, "hand", S::kWhite)->raycastTarget = false;
    hand->SetActive(false);
    fight->HandTutorial = hand;
    return fight;
}

}  // namespace content::scenes
