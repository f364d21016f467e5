#pragma once
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/mono_base.h"

namespace engine::scene {
class Object;
}

namespace game::ui {

// The menu's count of every star won, out of all there are to win.
class UI_PanelStars : public frame::MonoBase {
  public:
    engine::scene::Handle<engine::ui::Text> TxtStars;

    void OnEnable() override;

    // A pill beside the gold, top right.
    static UI_PanelStars* Create(engine::scene::Object* canvas);
};

}  // namespace game::ui
