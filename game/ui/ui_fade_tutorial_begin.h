#pragma once
#include "engine/scene/handle.h"
#include "game/base/mono_base.h"

namespace game::ui {

// A hand hint shown the first time its scene starts on this installation. With a box of
// rules up (Box), the hint waits until it is closed: one teaching layer at a time.
class UI_FadeTutorialBegin : public frame::MonoBase {
  public:
    static constexpr const char* kPrefsKey = "begin_tutorial";
    // How long the hint stays before it fades away.
    static constexpr double kShowSeconds = 5.0;

    engine::scene::ObjectHandle Panel;
    engine::scene::ObjectHandle Hand;
    engine::scene::ObjectHandle Box;  // may be empty
    // The hint or the box it waits for is on screen.
    bool Busy() const;

    void Awake() override;
    void Start() override;

  private:
    frame::Routine FadeAway();
    bool _showing = false;
};

}  // namespace game::ui
