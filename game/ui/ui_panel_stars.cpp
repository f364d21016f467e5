#include "game/ui/ui_panel_stars.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/star_models.h"
#include "game/ui/ui_style.h"

namespace game::ui {

void UI_PanelStars::OnEnable() {
    using progression::StarModels;
    if (engine::ui::Text* t = TxtStars.Get())
        t->text = std::to_string(StarModels::Total()) + "/" + std::to_string(StarModels::MaxTotal());
}

UI_PanelStars* UI_PanelStars::Create(engine::scene::Object* canvas) {
    using S = UiStyle;
    engine::scene::Object* pill = S::Pill(canvas, "UI_PanelStars", {300.0f, 84.0f});
    S::Rect(pill).Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f}).At({-S::kMargin - 320.0f, S::kBelowBanner});
    engine::scene::Object* star = S::Node(pill, "Star");
    S::Rect(star).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({68.0f, 68.0f}).At({8.0f, 0.0f});
    S::AddImage(star, "star", S::kWhite)->raycastTarget = false;
    engine::scene::Object* text = S::Node(pill, "TxtStars");
    S::Rect(text).Stretch().Size({-110.0f, -8.0f}).At({42.0f, 0.0f});
    auto* panel = pill->AddBehaviour<UI_PanelStars>();
    auto* txt = S::AddText(text, "0", S::kHud, S::kGold);
    txt->alignment = engine::ui::TextAnchor::MiddleLeft;
    panel->TxtStars = txt;
    return panel;
}

}  // namespace game::ui
