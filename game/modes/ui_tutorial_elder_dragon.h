#pragma once
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/singleton_game.h"

namespace game::modes {

// The boss course's objective panels (0: put out the magma fires, 1: reach the egg), the
// pointing hand that comes with each for a while, and the counter of fires put out.
class UI_Tutorial_ElderDragon : public frame::SingletonGame<UI_Tutorial_ElderDragon> {
  public:
    engine::scene::Handle<engine::ui::Text> TxtNumberMagma;
    engine::scene::ObjectHandle HandTutorial;
    std::vector<engine::scene::ObjectHandle> TutorialList;

    static constexpr double kHandSeconds = 8.0;

    void Show(int id);
    // `done`: fires put out so far, of `max`.
    void UpdateMagma(int done, int max);

    static std::string MagmaText(int done, int max);

  private:
    frame::Routine HideHand();
    frame::RoutineHandle _hand;
};

}  // namespace game::modes
