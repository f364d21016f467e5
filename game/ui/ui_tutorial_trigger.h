#pragma once
#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"

namespace game::ui {

// Tutorial panels raised by the tutorial triggers of a course, one per trigger id. A new
// trigger replaces the panel shown and starts the time again. While another teaching layer is
// up (Busy), the latest trigger waits and shows once it is gone.
class UI_TutorialTrigger : public frame::SingletonGame<UI_TutorialTrigger> {
  public:
    std::vector<engine::scene::ObjectHandle> TutorialList;
    static constexpr double kShowSeconds = 4.9;
    std::function<bool()> Busy;

    void Show(int id);
    void Update() override;

  private:
    void HideAll();
    frame::Routine HideLater();
    frame::RoutineHandle _hide;
    int _waiting = -1;
};

}  // namespace game::ui
