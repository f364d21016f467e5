#pragma once
#include <string_view>

#include <glm/glm.hpp>

namespace content::courses {

// The colour a block of each material is drawn in until the block atlas gives it a tile.
glm::vec4 MaterialColor(std::string_view material);

}  // namespace content::courses
