#include "game/level/ui_environment.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace game::level {

void UI_Environment::Awake() {
    MonoBase::Awake();
    // An index past the authored list keeps the scene's sky as it is.
    if (SkyBoxIndex < 0 || static_cast<std::size_t>(SkyBoxIndex) >= SkyBoxList.size()) return;
    engine::render::SetSceneSky(object().world(), SkyBoxList[static_cast<std::size_t>(SkyBoxIndex)]);
}

}  // namespace game::level
