#include "game/level/ui_environment.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace game::level {

engine::render::SkyPtr UI_Environment::OwnSky() const {
    if (SkyBoxIndex < 0 || static_cast<std::size_t>(SkyBoxIndex) >= SkyBoxList.size()) return nullptr;
    return SkyBoxList[static_cast<std::size_t>(SkyBoxIndex)];
}

void UI_Environment::Awake() {
    MonoBase::Awake();
    // An index past the authored list keeps the scene's sky as it is.
    if (engine::render::SkyPtr sky = OwnSky()) engine::render::SetSceneSky(object().world(), std::move(sky));
}

}  // namespace game::level
