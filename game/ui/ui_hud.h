#pragma once
#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/singleton_game.h"

namespace game::ui {

// The course number and the pause button of a course.
class UI_Hud : public frame::SingletonGame<UI_Hud> {
  public:
    // The heading of the boss course, which has no number of its own.
    static constexpr const char* kBossHeading = "elder.gate";
    engine::scene::Handle<engine::ui::Text> TxtLevel;

    void Awake() override;
    void OnClickPause();
    // The course number shown.
    int level() const { return _level; }

    engine::core::Signal<> PauseClicked;

  private:
    int _level = 0;
};

}  // namespace game::ui
