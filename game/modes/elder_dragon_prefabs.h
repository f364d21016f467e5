#pragma once
#include <vector>

#include "engine/scene/handle.h"

namespace engine::scene {
class Object;
}

namespace game::modes {

class PopupElderDragon;
class UI_ButtonElderDragon;
class UI_Tutorial_ElderDragon;

// The boss course's objective panels and victory popup and the menu's Elder Gate, in the
// game's style, for the scenes to place. Call inside the scene's build scope; names follow
// the driver's conventions.
class ElderDragonPrefabs {
  public:
    static UI_Tutorial_ElderDragon* Tutorial(engine::scene::Object* canvas);
    // `hide`: what the victory hides over the course (the HUD and the controls).
    static PopupElderDragon* Victory(engine::scene::Object* canvas,
                                     std::vector<engine::scene::ObjectHandle> hide);
    static UI_ButtonElderDragon* Gate(engine::scene::Object* parent);
};

}  // namespace game::modes
