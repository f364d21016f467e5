#pragma once
#include <cstdint>
#include <string>

namespace game::analytics {

// Values the remote configuration may one day carry. Created empty at start-up; no key fills
// them yet and nothing reads them.
struct RemoteData {
    std::int32_t TimeShowInter = 0;
    std::int32_t RateLevel = 0;
    std::int32_t AdsOpenApp = 0;
    std::string Chapter2;
    std::int32_t Rate = 0;
};

}  // namespace game::analytics
