#pragma once
#include <optional>

#include <nlohmann/json.hpp>

namespace engine::scene {
class World;
}
namespace services::ads {
class AdOverlay;
}

namespace app {

// The "ads" section of the dump: which ads are ready, the capping interval, whether a
// full-screen ad or the banner is on screen. Empty when the run has no ad manager.
std::optional<nlohmann::ordered_json> AdsDump(engine::scene::World& world);

// The full-screen ad on screen, or null.
services::ads::AdOverlay* AdOnScreen(engine::scene::World& world);

}  // namespace app
