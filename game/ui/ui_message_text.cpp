#include "game/ui/ui_message_text.h"

#include "engine/scene/object.h"
#include "game/ui/ui_float_text.h"

namespace game::ui {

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
}

}  // namespace game::ui
