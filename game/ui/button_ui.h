#pragma once
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_handler.h"

namespace game::ui {

// Press feedback for buttons that are held: the element stays shrunk while the pointer is down.
class ButtonUI : public engine::scene::Behaviour, public engine::ui::PointerHandler {
  public:
    glm::vec3 Scale{0.9f, 0.9f, 0.9f};
    bool NoSound = false;

    void Awake() override;
    void OnDisable() override;
    void HandlePointerDown(const engine::ui::PointerEvent& e) override;
    void HandlePointerUp(const engine::ui::PointerEvent& e) override;

    glm::vec3 restScale() const { return _currentScale; }

  private:
    glm::vec3 _currentScale{1.0f};
    engine::scene::Transform* _rectTransform = nullptr;
};

}  // namespace game::ui
