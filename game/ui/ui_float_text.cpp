/*
 * Shows a pooled world-space text that rises and fades, and fits it to the camera late in the
 * frame. Show sets the starting state and starts two tweens: one moves the object up, the other
 * lowers _alpha. LateUpdate turns that _alpha into the drawn colours, so the fade reaches the text
 * through it. Both tweens have the object as target, which lets the next Show stop them together.
 */
#include "game/ui/ui_float_text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"
#include "engine/ui/rect_transform.h"
#include "game/base/pool_utils.h"

namespace game::ui {

namespace tw = engine::tween;

engine::scene::Transform* UI_FloatText::FindCamera() {
    auto* camera = engine::scene::World::Get().FindObjectOfType<engine::render::Camera>();
    return camera ? &camera->transform() : nullptr;
}

void UI_FloatText::FaceCamera(engine::scene::Transform* camera) {
    _cam = camera ? &camera->object() : nullptr;
}

float UI_FloatText::ScreenScale(float distance, float fovDegrees, float canvasHeight, float screenShare,
                                float largest) {
    const float viewHeight = 2.0f * distance * std::tan(glm::radians(fovDegrees) * 0.5f);
    return std::min(largest, viewHeight * screenShare / std::max(canvasHeight, 1.0f));
}

void UI_FloatText::OnEnable() {
    MonoBase::OnEnable();
    engine::scene::Transform* cam = FindCamera();
    // Replaces a camera given through FaceCamera, so that call has to come after the object is
    // enabled.
    _cam = cam ? &cam->object() : nullptr;
}

void UI_FloatText::LateUpdate() {
    engine::scene::Object* cam = _cam.Get();
    if (!cam) return;
    engine::scene::Transform& t = transform();
    const glm::vec3 toText = t.position() - cam->transform().position();
    // Depth along the view direction, not straight distance: the view's height grows with depth.
    // It is negative behind the camera.
    const float along = glm::dot(toText, cam->transform().forward());
    t.LookAt(t.position() + cam->transform().forward());
    const auto* camera = cam->GetBehaviour<engine::render::Camera>();
    const auto* rect = object().GetBehaviour<engine::ui::RectTransform>();
    const float height = rect ? rect->sizeDelta.y : 60.0f;
    t.SetLocalScale(glm::vec3(ScreenScale(std::max(along, 0.0f), camera ? camera->fieldOfView : 60.0f, height,
                                          kScreenHeight, _largest)));
    // Behind the camera or all but inside it, it is not drawn at all.
    const float shown = along < kNearest ? 0.0f : _alpha;
    if (engine::ui::Text* text = TxtMessage.Get()) {
        // Built from the learned colours, not the current ones, so the fade does not compound from
        // frame to frame.
        text->color = glm::vec4(glm::vec3(_color), _color.a * shown);
        text->outlineColor = glm::vec4(glm::vec3(_outline), _outline.a * shown);
    }
}

void UI_FloatText::Show(const glm::vec3& position, const std::string& message, float scale, float time) {
    engine::scene::Object& self = object();
    // NOTE: a pooled text comes back while its last fade may still run; stop it so it cannot
    // fade this showing.
    tw::Kill(self);
    const glm::vec3 start = position + glm::vec3(0.0f, kLift, 0.0f);
    transform().SetPosition(start);
    engine::ui::Text* text = TxtMessage.Get();
    if (text) {
        // The first showing learns the template's colours; later ones reuse them.
        if (!_learned) {
            _learned = true;
            _color = text->color;
            _outline = text->outlineColor;
        }
        text->text = message;
    }
    _largest = scale;
    _alpha = 1.0f;
    transform().SetLocalScale(glm::vec3(scale));
    engine::scene::ObjectHandle h(&self);
    tw::To([h] { return h ? h->transform().position().y : 0.0f; },
           [h](float y) {
               if (!h) return;
               glm::vec3 p = h->transform().position();
               p.y = y;
               h->transform().SetPosition(p);
           },
           start.y + kRise, time)
        .SetEase(tw::Ease::OutCubic)
        .SetTarget(&self)
        .OnComplete([h] {
            if (h) frame::PoolUtils::Despawn(*h);
        });
    const engine::scene::Handle<UI_FloatText> me(this);
    // Holds for 0.6 of the time and fades over the other 0.4: with 1.6 seconds, 0.96 and then
    // 0.64, ending together with the rise.
    tw::Value(1.0f, 0.0f, 0.4f * time,
              [me](float a) {
                  if (UI_FloatText* f = me.Get()) f->_alpha = a;
              })
        .SetDelay(0.6f * time)
        .SetTarget(&self);
}

}  // namespace game::ui
