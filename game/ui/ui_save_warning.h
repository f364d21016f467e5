#pragma once
#include <cstdint>

#include "engine/scene/handle.h"
#include "game/base/mono_base.h"

namespace game::ui {

// A short line over everything ("PROGRESS CANNOT BE SAVED RIGHT NOW…") when writes to the
// store start failing: a win on a full disk is kept in memory and stored once writes work
// again, and the player must know it is not on file yet. Told once per spell of failures, for
// a few seconds, without stopping the run; where StayWhileFailing is set (the menu) it stays
// up for as long as writes keep failing. It takes no touches, and a full-screen ad over it
// holds its few seconds back.
class UI_SaveWarning : public frame::MonoBase {
  public:
    static constexpr const char* kText = "notice.save_later";
    static constexpr float kShowSeconds = 4.0f;

    engine::scene::ObjectHandle Panel;
    bool StayWhileFailing = false;

    void Start() override;
    void Update() override;
    bool shown() const { return _shown; }

    // The spells of failures already told (kept across scene loads: a spell told in a course
    // is not told again by the menu's line, which shows anyway while it lasts).
    static inline std::uint64_t ToldSpells = 0;

  private:
    void Refresh();
    bool Covered() const;
    float _left = 0.0f;
    bool _shown = false;
};

}  // namespace game::ui
