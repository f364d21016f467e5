#pragma once
#include <glm/glm.hpp>

#include "engine/ui/pointer_handler.h"
#include "game/base/mono_base.h"

namespace game::ui {

// Press feedback of the game's buttons: a click shrinks the element for 0.1 seconds and
// plays the click sound. The button's action is bound separately on the same element.
class ButtonNoEventUI : public frame::MonoBase, public engine::ui::PointerHandler {
  public:
    glm::vec3 Scale{0.9f, 0.9f, 0.9f};
    bool NoSound = false;

    void Awake() override;
    void OnDisable() override;
    void HandlePointerClick(const engine::ui::PointerEvent& e) override;

    glm::vec3 restScale() const { return _currentScale; }

  private:
    frame::Routine ReleaseRoutine();

    glm::vec3 _currentScale{1.0f};
    engine::scene::Transform* _rectTransform = nullptr;
};

}  // namespace game::ui
