#pragma once
#include "engine/anim/animator_controller.h"

namespace engine::anim {

// The state machine every block character and creature uses. Its procedural poses move the
// joints they find by name and ignore the rest, so one machine fits bipeds ("Head", "Body",
// "ArmL", "ArmR", "LegL", "LegR"), four-legged pets ("LegFL", "LegFR", "LegBL", "LegBR"),
// winged creatures ("WingL", "WingR") and tails ("Tail"); "Root" moves the whole model.
//
// States: "Grounded" (idle blending into a run by the float "Speed", 0..1; the default),
// "Idle", "Run", "Attack" (a swing, then back to the state it interrupted), "Die" (falls over
// and stays down). Triggers: "Attack", "Die" (from any state but "Die"), "Revive" (from
// "Die" back to "Grounded").
ControllerPtr StandardController();

}  // namespace engine::anim
