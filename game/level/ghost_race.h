#pragma once
#include <optional>
#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/singleton_game.h"
#include "game/level/ghost_run.h"

namespace engine::scene {
class Transform;
}

namespace game::level {

// Races the player against their best run of a parkour course: records this run at a fixed
// rate, shows the best one as a translucent figure, and at each checkpoint's first touch
// shows the split against it ("-1.2 s" green when ahead, "+0.8 s" red when behind). A faster
// win replaces the stored ghost. Fight and boss courses, and a player who turned the ghost off,
// get neither figure nor recording.
class GhostRace : public frame::SingletonGame<GhostRace> {
  public:
    static constexpr const char* kSwitchKey = "ghost_off";  // 1: the ghost is off
    static constexpr float kSplitSeconds = 2.0f;            // how long a split stays up

    engine::scene::ObjectHandle Figure;
    engine::scene::Handle<engine::anim::Animator> FigureAnim;
    engine::scene::Handle<engine::ui::Text> TxtSplit;

    // Asked at every sample: where the player's body is and how it looks.
    engine::core::Signal<GhostSample&, std::string&> AskPose;
    // Asked once at the start: the skin the player wears.
    engine::core::Signal<int&> AskSkin;
    // Raised when a ghost is found: the figure should wear the skin it was run in.
    engine::core::Signal<int> DressFigure;

    static bool IsOff();
    static void SetOff(bool off);

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void OnCheckPoint(engine::scene::Transform& checkpoint);
    void OnFinished();

    bool recording() const { return recording_; }
    bool racing() const { return best_.has_value(); }
    float seconds() const { return seconds_; }
    // The latest split against the ghost in seconds (negative: ahead); none before the first.
    std::optional<float> lead() const { return lead_; }

  private:
    void ShowSplit(float delta);

    std::optional<GhostRun> best_;
    GhostRun run_;
    std::set<const engine::scene::Transform*> touched_;
    std::optional<float> lead_;
    float seconds_ = 0.0f;
    float splitLeft_ = 0.0f;
    int steps_ = 0;
    bool recording_ = false;
    bool finished_ = false;
};

}  // namespace game::level
