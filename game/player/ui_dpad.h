#pragma once
#include <glm/glm.hpp>

#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "game/base/singleton_game.h"

namespace game::player {

// The four-way pad on screen: lights its parts by where the stick points. The touch control
// under it (JoyStickControl) feeds the stick.
class UI_DPad : public frame::SingletonGame<UI_DPad> {
  public:
    engine::scene::ObjectHandle Panel;
    engine::scene::ObjectHandle JoyStickControl;
    engine::scene::Handle<engine::ui::Image> PadLeft, PadRight, PadTop, PadBottom, PadTopLeft, PadTopRight;
    glm::vec4 ColorValuePress{1.0f, 1.0f, 1.0f, 0.9f};
    glm::vec4 ColorValueIdle{1.0f, 1.0f, 1.0f, 0.35f};

    void Awake() override;
    void Update() override;
    void Show();
    void Hide();
    void ResetDPad();
    // Lights the parts for a stick value (what Update does with the left stick).
    void Light(glm::vec2 stick);
};

}  // namespace game::player
