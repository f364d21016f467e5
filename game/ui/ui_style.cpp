/*
 * Builds the shared interface pieces, each starting from a node with a rect to which images,
 * lettering and button behaviours are added. The composite builders return their outermost object,
 * so callers can place it or hang more under it. Colours and sizes come from the constants in the
 * header unless the caller passes its own.
 */
#include "game/ui/ui_style.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/button_no_event_ui.h"

namespace game::ui {

using engine::scene::Object;
using engine::ui::RectTransform;

Object* UiStyle::Node(Object* parent, const std::string& name) {
    // The object is created in the current world, so one must exist before anything here is
    // called.
    Object* o = engine::scene::World::Get().CreateObject(name, parent);
    o->AddBehaviour<RectTransform>();
    return o;
}

RectTransform& UiStyle::Rect(Object* o) {
    // The result is dereferenced unchecked: the object must already carry a RectTransform, as
    // those from Node do.
    return *o->GetBehaviour<RectTransform>();
}

engine::ui::Image* UiStyle::AddImage(Object* o, const std::string& sprite, glm::vec4 color,
                                     engine::ui::Image::Type type) {
    auto* image = o->AddBehaviour<engine::ui::Image>();
    image->sprite = sprite;
    image->color = color;
    image->type = type;
    return image;
}

engine::ui::Text* UiStyle::AddText(Object* o, const std::string& text, float size, glm::vec4 color,
                                   bool outlined) {
    auto* t = o->AddBehaviour<engine::ui::Text>();
    t->text = text;
    t->fontSize = size;
    // The floor for the font size is the same whatever size is asked for, which keeps lettering
    // from shrinking below the smallest step of the type scale.
    t->minFontSize = kSmall;
    t->color = color;
    if (outlined) {
        t->outlineColor = kInk;
        t->outlineWidth = kOutline;
    }
    return t;
}

Object* UiStyle::Button(Object* parent, const std::string& name, const std::string& caption, glm::vec4 color,
                        glm::vec2 size) {
    Object* o = Node(parent, name);
    Rect(o).Size(size);
    AddImage(o, "button", color, engine::ui::Image::Type::Sliced);
    o->AddBehaviour<engine::ui::Button>();
    o->AddBehaviour<ButtonNoEventUI>();
    Object* label = Node(o, "Text");
    // The caption sits on the button's face, above its shaded base.
    Rect(label).Stretch(18.0f).At({0.0f, 5.0f});
    AddText(label, caption, kButton);
    return o;
}

Object* UiStyle::IconButton(Object* parent, const std::string& name, const std::string& icon, glm::vec4 color,
                            float size) {
    Object* o = Node(parent, name);
    Rect(o).Size({size, size});
    // The slice scale follows the button's size, so the default of 112 gives 0.875 and a 128
    // button gives 1.
    AddImage(o, "button", color, engine::ui::Image::Type::Sliced)->sliceScale = size / 128.0f;
    o->AddBehaviour<engine::ui::Button>();
    o->AddBehaviour<ButtonNoEventUI>();
    Object* glyph = Node(o, "Icon");
    // At the default 112 the glyph is 67.2 units square and raised by 4.48, off the exact centre
    // as a caption is.
    Rect(glyph).Size(glm::vec2(size * 0.6f)).At({0.0f, size * 0.04f});
    // The glyph takes no touches itself, leaving them to the button's image beneath.
    AddImage(glyph, icon, kWhite)->raycastTarget = false;
    return o;
}

Object* UiStyle::Window(Object* parent, const std::string& name, glm::vec2 size) {
    Object* o = Node(parent, name);
    // Whole on any screen at any interface scale; the room kept is what a close button on the
    // window's corner sticks out by.
    auto& rect = Rect(o).Size(size);
    rect.fitParent = true;
    rect.fitMargin = kWindowMargin;
    AddImage(o, "panel", kPaper, engine::ui::Image::Type::Sliced);
    Object* ribbon = Node(o, "Header");
    // The anchors span the window's top edge, so the width is relative to it: -48 leaves 24 units
    // free on each side, making the ribbon 752 wide in an 800 window. Its top edge hangs 22 units
    // below the window's.
    Rect(ribbon)
        .Anchor({0.0f, 1.0f}, {1.0f, 1.0f})
        .Pivot({0.5f, 1.0f})
        .Size({-48.0f, 110.0f})
        .At({0.0f, -22.0f});
    AddImage(ribbon, "round", kHeader, engine::ui::Image::Type::Sliced)->raycastTarget = false;
    return o;
}

Object* UiStyle::Pill(Object* parent, const std::string& name, glm::vec2 size) {
    Object* o = Node(parent, name);
    Rect(o).Size(size);
    // A counter is only for reading, so its background must not catch touches meant for what lies
    // behind it.
    AddImage(o, "round", kHudPill, engine::ui::Image::Type::Sliced)->raycastTarget = false;
    return o;
}

Object* UiStyle::LightPill(Object* parent, const std::string& name, glm::vec2 size) {
    Object* o = Node(parent, name);
    Rect(o).Size(size);
    AddImage(o, "round", kPaper, engine::ui::Image::Type::Sliced)->raycastTarget = false;
    return o;
}

}  // namespace game::ui
