#pragma once
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/singleton_game.h"

namespace game::modes {

// The fight course's objective panels (0: find the TNT, 1: lure the enemies into the safe
// zone), the TNT counter and, in the first fight course, a pointing hand.
class UI_Tutorial_Fight : public frame::SingletonGame<UI_Tutorial_Fight> {
  public:
    engine::scene::Handle<engine::ui::Text> TxtNumberTnt;
    engine::scene::ObjectHandle HandTutorial;
    std::vector<engine::scene::ObjectHandle> TutorialList;

    static constexpr int kHandLevel = 5;  // the first fight course
    static constexpr double kHandSeconds = 8.0;

    void Show(int id);
    // `found` blocks of `max` found so far.
    void UpdateTnt(int found, int max);

    static std::string CounterText(int found, int max);

  private:
    frame::Routine HideHand();
};

}  // namespace game::modes
