#pragma once
#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "game/base/mono_base.h"

namespace game::ui {

class TabManager;

// The button of one tab: shows its pane and its active picture when clicked.
class TabButton : public frame::MonoBase, public engine::ui::PointerHandler {
  public:
    engine::scene::Handle<engine::ui::Image> TabImage;
    std::string TabActiveSprite;
    std::string TabDeActiveSprite;
    engine::scene::ObjectHandle TabContent;

    void Awake() override;
    void Set();
    void DeActiveTab();
    void HandlePointerClick(const engine::ui::PointerEvent&) override { Set(); }

  private:
    engine::scene::Handle<TabManager> _tabManager;
};

}  // namespace game::ui
