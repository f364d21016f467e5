/*
 * Puts the material of the equipped skin on a character model once, on waking; an id outside
 * SkinList, an empty entry or a missing renderer leaves the authored material in place.
 */
#include "game/player/steve_skin.h"

#include "game/save/zarn_save.h"

namespace game::player {

void SteveSkin::Awake() {
    MonoBase::Awake();
    SetSkin();
}

void SteveSkin::SetSkin() {
    const auto& skins = frame::ZarnSave::ZarnConfig.SkinData;
    const int id = skins ? skins->EquipId : 0;
    if (id < 0 || id >= static_cast<int>(SkinList.size())) return;
    const engine::render::MaterialPtr& m = SkinList[static_cast<std::size_t>(id)];
    if (auto* r = BodyThirdPersonRenderer.Get(); r && m) r->material = m;
}

}  // namespace game::player
