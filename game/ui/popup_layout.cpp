/*
 * Builds the shared parts of popup layouts: root, backdrop, titled window, text lines, button rows
 * and a decorative burst. MakeFrame joins the first three, sets the animator's values and returns
 * pointers that a popup's own layout fills with content and hooks to its class. Some parts are
 * found by child name, such as "Header" and "Text", so renaming those nodes in the style breaks
 * the lookups here.
 */
#include "game/ui/popup_layout.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/popup_base.h"
#include "game/ui/ui_star_burst.h"
#include "game/ui/ui_style.h"

namespace game::ui::popup_layout {

using S = UiStyle;

engine::ui::Text* Caption(Object* button) {
    return button->transform().Find("Text")->object().GetBehaviour<engine::ui::Text>();
}

Object* Overlay(Object* canvas, const std::string& name) {
    Object* o = S::Node(canvas, name);
    S::Rect(o).Stretch();
    return o;
}

Object* Backdrop(Object* parent) {
    Object* fade = S::Node(parent, "Fade");
    S::Rect(fade).Stretch();
    S::AddImage(fade, "white", S::kBackdrop);
    fade->SetActive(false);
    return fade;
}

Frame MakeFrame(Object* canvas, const std::string& name, glm::vec2 size, const std::string& title) {
    Frame f;
    f.root = Overlay(canvas, name);
    f.popup = f.root->AddBehaviour<PopupBase>();
    Object* fade = Backdrop(f.root);
    f.window = S::Window(f.root, "PanelMain", size);
    f.window->SetActive(false);
    f.popup->PanelMain = f.window;
    f.popup->Fade = fade;
    f.popup->FadeValue = 0.72f;
    f.popup->TweenType = PopupTweenType::Scale;
    f.popup->Time = 0.25f;
    f.popup->Stats = {glm::vec3(0.6f), glm::vec3(1.0f)};
    // OutBack passes its end value before settling, so the window swells a little beyond full
    // scale; InQuad closes without the backward swing of the default InBack.
    f.popup->CurveShow = engine::tween::Ease::OutBack;
    f.popup->CurveHide = engine::tween::Ease::InQuad;
    Object* header = &f.window->transform().Find("Header")->object();
    Object* titleNode = S::Node(header, "TxtTitle");
    S::Rect(titleNode).Stretch(12.0f);
    f.title = S::AddText(titleNode, title, S::kTitle);
    return f;
}

engine::ui::Text* Line(Object* parent, const std::string& name, const std::string& text, float size,
                       glm::vec4 color, float y, float width, bool outlined) {
    Object* o = S::Node(parent, name);
    S::Rect(o).Size({width, size * 1.5f}).At({0.0f, y});
    auto* t = S::AddText(o, text, size, color, outlined);
    t->wrap = false;
    return t;
}

Object* ButtonRow(Object* window, float spacing) {
    Object* row = S::Node(window, "Buttons");
    // Anchor and pivot both sit at bottom centre, so the 50 is the gap between the window's lower
    // edge and the row's.
    S::Rect(row).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Size({1100.0f, S::kButtonSize.y}).At({0.0f, 50.0f});
    row->AddBehaviour<engine::ui::HorizontalLayout>()->spacing = spacing;
    return row;
}

Object* CloseButton(Object* window) {
    Object* close = S::IconButton(window, "OnClickExit", "icon_close", S::kRed, 96.0f);
    S::Rect(close).Anchor({1.0f, 1.0f}).At({-26.0f, -24.0f});
    return close;
}

Object* IconCaptionButton(Object* parent, const std::string& name, const std::string& caption,
                          const std::string& icon, glm::vec4 color, glm::vec2 size) {
    Object* b = S::Button(parent, name, caption, color, size);
    // A 330 wide button leaves 330 - 110 = 220 for its caption, moved 40 right to make room for
    // the icon at the left.
    S::Rect(&b->transform().Find("Text")->object()).Stretch(18.0f).Size({-110.0f, -36.0f}).At({40.0f, 5.0f});
    Object* glyph = S::Node(b, "Icon");
    S::Rect(glyph).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({72.0f, 72.0f}).At({26.0f, 5.0f});
    S::AddImage(glyph, icon, S::kWhite)->raycastTarget = false;
    return b;
}

Object* Burst(Object* parent, const std::string& name, glm::vec2 at, glm::vec4 color) {
    Object* burst = S::Node(parent, name);
    S::Rect(burst).Size({10.0f, 10.0f}).At(at);
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 45 degrees (0.785398 radians) close the circle; the 0.3 turns the whole
        // ring off the axes.
        const float a = static_cast<float>(i) * 0.785398f + 0.3f;
        // Distances cycle through 120, 160 and 200, and the coins, picked by the same remainder,
        // land on the outermost: i = 2 and i = 5.
        const float r = 120.0f + static_cast<float>(i % 3) * 40.0f;
        Object* piece = S::Node(burst, "Piece");
        const float size = i % 2 == 0 ? 64.0f : 44.0f;
        S::Rect(piece).Size({size, size}).At({std::cos(a) * r, std::sin(a) * r});
        S::AddImage(piece, i % 3 == 2 ? "coin" : "star", color)->raycastTarget = false;
    }
    burst->AddBehaviour<UI_StarBurst>();
    burst->SetActive(false);
    return burst;
}

}  // namespace game::ui::popup_layout
