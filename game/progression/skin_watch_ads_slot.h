#pragma once
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/handle.h"
#include "engine/ui/model_view.h"
#include "game/base/mono_base.h"
#include "game/progression/skin_config.h"

namespace game::progression {

// One skin of the ad offer: its preview and one rewarded ad that makes it the player's.
class SkinWatchAdsSlot : public frame::MonoBase {
  public:
    engine::scene::Handle<engine::ui::ModelView> Renderer;  // the preview model
    engine::scene::ObjectHandle ButtonWatchAds;
    engine::scene::ObjectHandle PanelChoose;               // shown once owned
    std::vector<engine::render::MaterialPtr> SkinMatList;  // by skin id

    void Config(const SkinConfig& c);
    void OnClick();

    const SkinConfig& config() const { return _c; }

  private:
    SkinConfig _c;
};

}  // namespace game::progression
