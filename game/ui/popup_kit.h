#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/ui_style.h"

namespace game::ui {

class PopupBase;

// The common frame of every popup and the pieces its windows are built from, in the game's
// style. Call inside the scene's build scope.
struct PopupKit {
    engine::scene::Object* root = nullptr;    // full-screen, named after the popup
    PopupBase* popup = nullptr;               // the show and hide animator on the root
    engine::scene::Object* window = nullptr;  // "PanelMain", with its title ribbon
    engine::ui::Text* title = nullptr;

    // A full-screen root named `name`, a dimming backdrop and a titled window that grows in.
    static PopupKit Frame(engine::scene::Object* canvas, const std::string& name, glm::vec2 size,
                          const std::string& title);
    // A text line inside a window, centred at `y` from the window's centre.
    static engine::ui::Text* Line(engine::scene::Object* parent, const std::string& name,
                                  const std::string& text, float size, glm::vec4 color, float y,
                                  float width = 900.0f, bool outlined = false);
    // A row of buttons along the bottom of a window.
    static engine::scene::Object* ButtonRow(engine::scene::Object* window, float spacing = 40.0f);
    // The red round close button in the window's top-right corner ("OnClickExit").
    static engine::scene::Object* CloseButton(engine::scene::Object* window);
    // A button with an icon before its caption (the video mark on rewarded offers).
    static engine::scene::Object* IconCaptionButton(engine::scene::Object* parent, const std::string& name,
                                                    const std::string& caption, const std::string& icon,
                                                    glm::vec4 color, glm::vec2 size);

    // Clicking `button` calls `method` on `target` for as long as the target lives.
    template <class T, class F>
    static void Bind(engine::scene::Object* button, T* target, F method) {
        engine::scene::Handle<T> h(target);
        button->GetBehaviour<engine::ui::Button>()->onClick = [h, method] {
            if (T* t = h.Get()) (t->*method)();
        };
    }
};

}  // namespace game::ui
