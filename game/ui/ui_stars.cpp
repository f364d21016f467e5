/*
 * Draws a three-star rating by swapping sprite names on images that Create lays out and stores in
 * order. The sprites themselves are the state: setting writes them and counting reads them back.
 */
#include "game/ui/ui_stars.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/ui_style.h"

namespace game::ui {

// An index outside the row or an image that is gone is ignored.
void UI_Stars::SetOne(int index, bool lit) {
    if (index < 0 || index >= static_cast<int>(Stars.size())) return;
    if (engine::ui::Image* image = Stars[static_cast<std::size_t>(index)].Get())
        image->sprite = lit ? kLit : kEmpty;
}

void UI_Stars::Set(int stars) {
    // Each bit sets its own star, so 5 (binary 101) lights the first and third and empties the
    // middle one.
    for (int k = 0; k < static_cast<int>(Stars.size()); ++k) SetOne(k, (stars >> k) & 1);
}

int UI_Stars::Lit() const {
    int lit = 0;
    for (const auto& star : Stars)
        if (const engine::ui::Image* image = star.Get(); image && image->sprite == kLit) ++lit;
    return lit;
}

UI_Stars* UI_Stars::Create(engine::scene::Object* parent, const std::string& name, float size, float gap,
                           float arc) {
    using S = UiStyle;
    engine::scene::Object* row = S::Node(parent, name);
    S::Rect(row).Size({3.0f * size + 2.0f * gap, size + arc});
    auto* stars = row->AddBehaviour<UI_Stars>();
    for (int k = 0; k < 3; ++k) {
        engine::scene::Object* star = S::Node(row, "Star_" + std::to_string(k + 1));
        // With size 100, gap 10 and arc 20 the row is 320 by 120, the stars sit at x -110, 0 and
        // 110, and the middle one at y 10 against -10 beside it.
        S::Rect(star)
            .Size({size, size})
            .At({static_cast<float>(k - 1) * (size + gap), k == 1 ? arc * 0.5f : -arc * 0.5f});
        engine::ui::Image* image = S::AddImage(star, kEmpty, S::kWhite);
        image->raycastTarget = false;
        image->preserveAspect = true;
        stars->Stars[static_cast<std::size_t>(k)] = image;
    }
    return stars;
}

}  // namespace game::ui
