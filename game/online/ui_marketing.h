#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "game/base/mono_base.h"

namespace game::online {

// Hides chosen interface elements (and fades chosen images) while H is toggled on, for
// clean screen captures. Elements that died meanwhile are skipped.
class UI_Marketing : public frame::MonoBase {
  public:
    glm::vec4 ColorFade{1.0f, 1.0f, 1.0f, 0.0f};
    std::vector<engine::scene::ObjectHandle> UiHideList;
    std::vector<engine::scene::Handle<engine::ui::Image>> UiFadeList;

    void Update() override;
    bool isHidden() const { return _isHide; }

  private:
    void Apply(float scale, const glm::vec4& color);

    bool _isHide = false;
};

}  // namespace game::online
