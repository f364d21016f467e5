#include "game/level/start_point.h"

#include "game/level/level_seams.h"

namespace game::level {

void StartPoint::Start() { LevelSeams::Call(LevelSeams::SetBeginPosition, transform()); }

}  // namespace game::level
