#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine::scene {
class Object;
}
namespace engine::ui {
class Text;
}

namespace game::ui {

class PopupBase;

// The common frame of every popup: a full-screen root named after the popup, a dimming
// backdrop and a titled window that grows in.
struct PopupFrame {
    engine::scene::Object* root = nullptr;
    PopupBase* popup = nullptr;
    engine::scene::Object* window = nullptr;
    engine::ui::Text* title = nullptr;
};

PopupFrame MakePopupFrame(engine::scene::Object* canvas, const std::string& name, glm::vec2 size,
                          const std::string& title);
// The round close button in the window's top-right corner ("OnClickExit").
engine::scene::Object* PopupCloseButton(engine::scene::Object* window);
// A button with an icon before its caption (the video mark on rewarded offers).
engine::scene::Object* IconCaptionButton(engine::scene::Object* parent, const std::string& name,
                                         const std::string& caption, const std::string& icon, glm::vec4 color,
                                         glm::vec2 size);

}  // namespace game::ui
