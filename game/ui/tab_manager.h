#pragma once
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/mono_base.h"

namespace game::ui {

class TabButton;

// A row of tabs over a set of panes; one pane shows at a time. Opens the first tab when it
// first becomes active.
class TabManager : public frame::MonoBase {
  public:
    std::vector<engine::scene::ObjectHandle> ContentList;
    std::vector<engine::scene::Handle<TabButton>> TabButtonList;

    void Awake() override;
    void ActiveTab(int index);
    void HideContent();
};

}  // namespace game::ui
