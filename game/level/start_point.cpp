/*
 * Reports this node's transform as the course's start through LevelEvents.
 */
#include "game/level/start_point.h"

#include "game/level/level_events.h"

namespace game::level {

void StartPoint::Start() {
    if (auto* events = LevelEvents::Existing()) events->StartPlaced.Raise(transform());
}

}  // namespace game::level
