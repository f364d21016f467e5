#pragma once
#include <string>
#include <vector>

#include "engine/render/sky.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game::level {

// A button that switches the sky between the two stored modes (ZarnSave's mode, 0 or 1)
// and shows the pictures of the mode in use.
class UI_ButtonMode : public engine::ui::Button {
  public:
    engine::ui::Image* ButtonImage = nullptr;
    engine::ui::Image* Icon = nullptr;
    std::vector<engine::render::SkyPtr> ModeMatList;  // one sky per mode
    std::vector<std::string> SpriteList;              // button picture per mode
    std::vector<std::string> IconList;                // icon per mode
    void Awake() override;
    void OnPointerDown() override;
    // Applies a mode's sky and pictures; lists without an entry for it leave that part as is.
    void Change(int mode);
};

}  // namespace game::level
