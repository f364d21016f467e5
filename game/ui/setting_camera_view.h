/*
 * Declares the selector whose list position is the value stored for the camera view.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/ui/setting_base.h"

namespace game::ui {

// The camera view selector: third or first person.
class SettingCameraView : public SettingBase {
  public:
    engine::scene::Handle<engine::ui::Text> TxtCamera;
    // Translation keys, not shown texts. Their order matters: index 0 is settings.view_third and 1
    // is settings.view_first.
    std::vector<std::string> CameraList{"settings.view_third", "settings.view_first"};

    void Show() override;
    void OnClickNext();
    void OnClickPrev();

    int index() const { return _index; }

  private:
    void Apply();
    int _index = 0;
};

}  // namespace game::ui
