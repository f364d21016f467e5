#pragma once
#include <vector>

#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/handle.h"
#include "game/base/mono_base.h"

namespace game::player {

// Dresses a character model outside the player object (a preview) in the equipped skin.
class SteveSkin : public frame::MonoBase {
  public:
    engine::scene::Handle<engine::render::ModelRenderer> BodyThirdPersonRenderer;
    std::vector<engine::render::MaterialPtr> SkinList;

    void Awake() override;
    void SetSkin();
};

// Marks a character model with the skin id it shows, for the skin preview to find.
class SteveSlot : public frame::MonoBase {
  public:
    int Id = 0;
};

}  // namespace game::player
