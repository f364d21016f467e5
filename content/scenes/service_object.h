#pragma once
#include <string>

#include "services/ads/ad_settings.h"

namespace engine::scene {
class Object;
class World;
}  // namespace engine::scene

namespace content::scenes {

// The authored values of the ad, analytics and attribution components. Filled once by the
// app from the settings files and the command line before the first scene is built.
struct ServiceAuthoring {
    services::ads::AdSettings ads;
    std::string attributionKey;
    int cappingSeconds = 30;

    static ServiceAuthoring& Get() {
        static ServiceAuthoring authoring;
        return authoring;
    }
};

// Puts the ad, pacing, analytics and attribution components on `holder`, the object kept
// across scene loads (ZarnExecute's), so that they start once per run. When the run already
// has them, adds nothing and returns false.
bool AddServiceComponents(engine::scene::World& world, engine::scene::Object& holder);

}  // namespace content::scenes
