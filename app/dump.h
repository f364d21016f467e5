#pragma once
#include <nlohmann/json.hpp>

namespace engine::platform {
class Engine;
}
namespace engine::prefs {
class Store;
}

namespace app {

// Every preferences key and value, keys in order, as --dump-prefs prints them.
nlohmann::ordered_json PrefsJson(const engine::prefs::Store& store);

// The snapshot the driver's `dump` writes: the scene, then one section per subsystem that
// the scene has, then the preferences.
nlohmann::ordered_json BuildDump(engine::platform::Engine& engine);

}  // namespace app
