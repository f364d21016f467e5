#pragma once
#include <cstdint>

namespace game::level {

// The looks of the sky, stored as 32-bit integers.
enum class SkyBoxType : std::int32_t { Sunrise = 0, Night = 1, Lava = 2 };

}  // namespace game::level
