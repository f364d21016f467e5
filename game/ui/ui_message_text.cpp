/*
 * Turns a world text to the camera's view direction each frame and fades it by its projected
 * height on screen. OnEnable picks the camera, and LateUpdate does nothing without one.
 */
#include "game/ui/ui_message_text.h"

#include <algorithm>

#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/ui/ui_float_text.h"

namespace game::ui {

float UI_MessageText::Visibility(float viewY) {
    // Falls linearly from 1 at kFadeFrom to 0 at kGoneAt; halfway, at 0.39, it gives 0.09 / 0.18 =
    // 0.5.
    return std::clamp((kGoneAt - viewY) / (kGoneAt - kFadeFrom), 0.0f, 1.0f);
}

void UI_MessageText::OnEnable() {
    MonoBase::OnEnable();
    engine::scene::Transform* cam = UI_FloatText::FindCamera();
    _cam = cam ? &cam->object() : nullptr;
}

void UI_MessageText::LateUpdate() {
    engine::scene::Object* cam = _cam.Get();
    if (!cam) return;
    engine::scene::Transform& t = transform();
    t.LookAt(t.position() + cam->transform().forward());
    auto* text = object().GetBehaviour<engine::render::WorldText>();
    const auto* camera = cam->GetBehaviour<engine::render::Camera>();
    if (!text || !camera) return;
    if (!_learned) {
        // Saved once, before the fade below first overwrites the text's colours.
        _learned = true;
        _color = text->color;
        _outline = text->outlineColor;
    }
    const glm::vec2 screen = engine::ui::Canvas::ScreenSize();
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 16.0f / 9.0f;
    const glm::vec4 clip = camera->Projection(aspect) * camera->View() * glm::vec4(t.position(), 1.0f);
    // Dividing by w is meaningful only in front of the camera; behind it the sign keeps full
    // alpha.
    const float shown = clip.w > 0.0f ? Visibility(clip.y / clip.w) : 1.0f;
    text->color = glm::vec4(glm::vec3(_color), _color.a * shown);
    text->outlineColor = glm::vec4(glm::vec3(_outline), _outline.a * shown);
}

}  // namespace game::ui
