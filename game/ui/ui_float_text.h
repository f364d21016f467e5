#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/mono_base.h"

namespace game::ui {

// A text placed in the course ("CHECKPOINT") that rises from above where it was shown,
// fades and goes back to its pool. It faces the player's camera and keeps a readable size on
// screen however near the camera passes (never the giant letters of a sign the camera runs
// through); it hides while the camera is almost inside it. Pooled as the template "FloatText".
class UI_FloatText : public frame::MonoBase {
  public:
    static constexpr const char* kTemplate = "FloatText";
    static constexpr float kLift = 2.2f;           // metres above the given point it starts
    static constexpr float kRise = 1.4f;           // metres it rises while shown
    static constexpr float kScreenHeight = 0.07f;  // its height, a share of the screen's
    static constexpr float kNearest = 1.2f;        // metres from the camera under which it hides

    engine::scene::Handle<engine::ui::Text> TxtMessage;

    void OnEnable() override;
    void LateUpdate() override;
    void Show(const glm::vec3& position, const std::string& message, float scale) {
        Show(position, message, scale, 1.6f);
    }
    // `scale` is the largest world scale it takes (the size when seen from far enough).
    void Show(const glm::vec3& position, const std::string& message, float scale, float time);

    // Faces the way `camera` looks (the scene's wiring gives the player's); until then, the
    // scene's first active camera.
    void FaceCamera(engine::scene::Transform* camera);
    // The scene's first active camera: in a course, the player's active rig's (the other one
    // is inactive).
    static engine::scene::Transform* FindCamera();
    // The world scale that gives a text `canvasHeight` units tall `screenShare` of the height
    // of a camera's view `distance` metres away, at most `largest`.
    static float ScreenScale(float distance, float fovDegrees, float canvasHeight, float screenShare,
                             float largest);

  private:
    engine::scene::ObjectHandle _cam;
    float _largest = 1.0f;
    float _alpha = 1.0f;
    glm::vec4 _color{1.0f}, _outline{0.0f};
    bool _learned = false;
};

}  // namespace game::ui
