#pragma once
#include <cstdint>

namespace game::ads {

// What became of an app-open ad asked to show.
enum class OpenAdsStatus : std::int32_t { Show = 0, Close = 1, Failed = 2 };

}  // namespace game::ads
