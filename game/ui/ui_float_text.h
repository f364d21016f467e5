#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/frame/mono_base.h"

namespace game::ui {

// A text placed in the course ("CHECKPOINT") that rises, shrinks and goes back to its pool.
// It always faces the way the player's camera looks. Pooled as the template "FloatText".
class UI_FloatText : public frame::MonoBase {
public:
    static constexpr const char* kTemplate = "FloatText";

    engine::scene::Handle<engine::ui::Text> TxtMessage;

    void OnEnable() override;
    void LateUpdate() override;
    void Show(const glm::vec3& position, const std::string& message, float scale) {
        Show(position, message, scale, 1.0f);
    }
    void Show(const glm::vec3& position, const std::string& message, float scale, float time);

    // Faces the way `camera` looks (the scene's wiring gives the player's); until then, the
    // scene's first active camera.
    void FaceCamera(engine::scene::Transform* camera);
    // The scene's first active camera: in a course, the player's active rig's (the other one
    // is inactive).
    static engine::scene::Transform* FindCamera();

private:
    engine::scene::ObjectHandle _cam;
};

}  // namespace game::ui
