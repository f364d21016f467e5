#pragma once
#include "engine/scene/handle.h"
#include "game/frame/mono_base.h"

namespace game::ui {

// A text authored into a course that always faces the way the player's camera looks.
class UI_MessageText : public frame::MonoBase {
public:
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::scene::ObjectHandle _cam;
};

}  // namespace game::ui
