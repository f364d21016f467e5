#pragma once
#include <string_view>

#include <glm/glm.hpp>

#include "game/base/mono_base.h"

namespace game::level {

// Creates an instance of the effect template `name` at `at` (no rotation) and destroys it
// `seconds` later, on a routine of `owner`. Nothing happens when no template has that name.
void SpawnTimedEffect(frame::MonoBase& owner, std::string_view name, const glm::vec3& at, float seconds);

}  // namespace game::level
