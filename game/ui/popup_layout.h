#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine::scene {
class Object;
}  // namespace engine::scene
namespace engine::ui {
class Text;
}  // namespace engine::ui

// The pieces every popup's layout is built from, in the game's style; each popup's own layout
// stands beside its class (popup_win_layout.cpp and so on).
namespace game::ui {
class PopupBase;
}  // namespace game::ui

namespace game::ui::popup_layout {

using engine::scene::Object;

struct Frame {
    Object* root = nullptr;
    PopupBase* popup = nullptr;
    Object* window = nullptr;
    engine::ui::Text* title = nullptr;
};

// A full-screen root for a popup or overlay: takes no input itself.
Object* Overlay(Object* canvas, const std::string& name);
// The dimming backdrop of a popup, hidden until it shows.
Object* Backdrop(Object* parent);
// A full-screen root named after the popup, a dimming backdrop and a titled window that
// grows in: the common frame of every popup.
Frame MakeFrame(Object* canvas, const std::string& name, glm::vec2 size, const std::string& title);
// The caption of a button made by the style.
engine::ui::Text* Caption(Object* button);
// A text line inside a window, centred at `y` from the window's centre.
engine::ui::Text* Line(Object* parent, const std::string& name, const std::string& text, float size,
                       glm::vec4 color, float y, float width = 900.0f, bool outlined = false);
// A row of buttons along the bottom of a window.
Object* ButtonRow(Object* window, float spacing = 40.0f);
Object* CloseButton(Object* window);
// A button with an icon before its caption (the video mark on rewarded offers).
Object* IconCaptionButton(Object* parent, const std::string& name, const std::string& caption,
                          const std::string& icon, glm::vec4 color, glm::vec2 size);
// Stars and coins that burst out around a window when a win opens (hidden until then).
Object* Burst(Object* parent, const std::string& name, glm::vec2 at, glm::vec4 color);

}  // namespace game::ui::popup_layout
