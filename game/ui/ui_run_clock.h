#pragma once
#include <optional>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/mono_base.h"

namespace engine::scene {
class Object;
}

namespace game::ui {

// The run clock in the course HUD, for players chasing a par: the run's time and, racing a
// ghost, the lead at the last checkpoint (negative: ahead). Off unless the settings turn it
// on; it stops at the finish and keeps showing the time there.
class UI_RunClock : public frame::MonoBase {
  public:
    static constexpr const char* kSwitchKey = "run_clock";  // 1: the clock shows

    engine::scene::ObjectHandle Panel;
    engine::scene::Handle<engine::ui::Text> TxtTime;
    engine::scene::Handle<engine::ui::Text> TxtLead;

    static bool IsOn();
    static void SetOn(bool on);

    void Start() override;
    void Update() override;
    // The finish: the clock stands at the time reached.
    void Stop();

    // What it shows, asked each frame: the run's seconds, and the lead at the last checkpoint
    // while a ghost races (unanswered: 0 and none).
    engine::core::Signal<int&> AskSeconds;
    engine::core::Signal<std::optional<float>&> AskLead;

    bool stopped() const { return _stopped; }
    int shownSeconds() const { return _seconds; }

    // The clock's pill under the course number, top centre.
    static UI_RunClock* Create(engine::scene::Object* hud);

  private:
    void Refresh();
    int _seconds = -1;
    bool _stopped = false;
    bool _hasLead = false;
    float _lead = 0.0f;
};

}  // namespace game::ui
