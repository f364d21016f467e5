#include "game/ui/ui_float_text.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"
#include "game/frame/pool_utils.h"

namespace game::ui {

namespace tw = engine::tween;

engine::scene::Transform* UI_FloatText::FindCamera() {
    auto* camera = engine::scene::World::Get().FindObjectOfType<engine::render::Camera>();
    return camera ? &camera->transform() : nullptr;
}

void UI_FloatText::FaceCamera(engine::scene::Transform* camera) { _cam = camera ? &camera->object() : nullptr; }

void UI_FloatText::OnEnable() {
    MonoBase::OnEnable();
    engine::scene::Transform* cam = FindCamera();
    _cam = cam ? &cam->object() : nullptr;
}

void UI_FloatText::LateUpdate() {
    engine::scene::Object* cam = _cam.Get();
    if (!cam) return;
    engine::scene::Transform& t = transform();
    t.LookAt(t.position() + cam->transform().forward());
}

void UI_FloatText::Show(const glm::vec3& position, const std::string& message, float scale, float time) {
    engine::scene::Object& self = object();
    // NOTE: a pooled text comes back while its last shrink may still run (it ends 0.65 x time
    // after the return); stop it so it cannot shrink this showing.
    tw::Kill(self);
    transform().SetPosition(position);
    if (engine::ui::Text* t = TxtMessage.Get()) t->text = message;
    transform().SetLocalScale(glm::vec3(scale));
    engine::scene::ObjectHandle h(&self);
    const float rise = position.y + 3.0f;
    tw::To([h] { return h ? h->transform().position().y : 0.0f; },
           [h](float y) {
               if (!h) return;
               glm::vec3 p = h->transform().position();
               p.y = y;
               h->transform().SetPosition(p);
           },
           rise, time)
        .SetTarget(&self)
        .OnComplete([h] {
            if (h) frame::PoolUtils::Despawn(*h);
        });
    tw::Scale(self, glm::vec3(0.0f), time).SetDelay(0.65f * time);
}

}  // namespace game::ui
