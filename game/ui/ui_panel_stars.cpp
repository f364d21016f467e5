/*
 * Builds the star counter and refreshes its won/total text whenever it is enabled.
 */
#include "game/ui/ui_panel_stars.h"

#include <string>

#include "engine/scene/object.h"
#include "game/progression/star_models.h"
#include "game/ui/ui_prefabs.h"
#include "game/ui/ui_style.h"

namespace game::ui {

void UI_PanelStars::OnEnable() {
    using progression::StarModels;
    if (engine::ui::Text* t = TxtStars.Get())
        t->text = std::to_string(StarModels::Total()) + "/" + std::to_string(StarModels::MaxTotal());
}

UI_PanelStars* UI_PanelStars::Create(engine::scene::Object* canvas) {
    // The gold pill is 300 units wide, so 320 leaves a gap of 20 between them.
    engine::ui::Text* txt =
        UiPrefabs::CounterPill(canvas, "UI_PanelStars", "star", "TxtStars", UiStyle::kMargin + 320.0f);
    // The text's parent is the pill itself.
    auto* panel = txt->object().transform().parent()->object().AddBehaviour<UI_PanelStars>();
    panel->TxtStars = txt;
    return panel;
}

}  // namespace game::ui
