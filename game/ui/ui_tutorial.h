#pragma once
#include "engine/scene/handle.h"
#include "game/frame/singleton_game.h"

namespace game::ui {

// The how-to-play panel of the first course.
class UI_Tutorial : public frame::SingletonGame<UI_Tutorial> {
public:
    engine::scene::ObjectHandle Panel;

    void Awake() override;
    void OnClickHide();
};

}  // namespace game::ui
