#pragma once
#include <vector>

#include "engine/scene/handle.h"
#include "game/frame/singleton_game.h"

namespace game::ui {

// Tutorial panels raised by the tutorial triggers of a course, one per trigger id. A new
// trigger replaces the panel shown and starts the time again.
class UI_TutorialTrigger : public frame::SingletonGame<UI_TutorialTrigger> {
public:
    std::vector<engine::scene::ObjectHandle> TutorialList;
    static constexpr double kShowSeconds = 4.9;

    void Show(int id);

private:
    void HideAll();
    frame::Routine HideLater();
    frame::RoutineHandle _hide;
};

}  // namespace game::ui
