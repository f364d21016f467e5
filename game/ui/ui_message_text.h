#pragma once
#include <glm/glm.hpp>

#include "engine/scene/handle.h"
#include "game/base/mono_base.h"

namespace game::ui {

// A text authored into a course that always faces the way the player's camera looks. It
// fades out as it nears the top of the view, where the HUD and the teaching banners are:
// a sign is never read through them.
class UI_MessageText : public frame::MonoBase {
  public:
    // The sign's height in the view (-1 bottom, 1 top) where it starts to fade, and is gone.
    static constexpr float kFadeFrom = 0.30f;
    static constexpr float kGoneAt = 0.48f;

    void OnEnable() override;
    void LateUpdate() override;

    // How much of a sign shows at a height `viewY` in the view (-1 bottom, 1 top).
    static float Visibility(float viewY);

  private:
    engine::scene::ObjectHandle _cam;
    bool _learned = false;
    glm::vec4 _color{1.0f}, _outline{0.0f};
};

}  // namespace game::ui
