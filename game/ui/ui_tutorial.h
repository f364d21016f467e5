#pragma once
#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"

namespace game::ui {

// The how-to-play panel: on the first course, on the installation's first run only (before
// the first-run hand hint has been seen).
class UI_Tutorial : public frame::SingletonGame<UI_Tutorial> {
  public:
    engine::scene::ObjectHandle Panel;

    void Awake() override;
    void OnClickHide();
};

}  // namespace game::ui
