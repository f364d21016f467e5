#pragma once
#include <glm/glm.hpp>

#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "game/ui/setting_base.h"

namespace game::ui {

// The shape the music and sound switches share: a knob that jumps between two places and a
// label for each state. Concrete switches say what they read and turn on and off.
class SettingSwitch : public SettingBase {
  public:
    engine::scene::ObjectHandle SwitchIcon;
    glm::vec3 PositionOn{0.0f};
    glm::vec3 PositionOff{0.0f};
    engine::scene::ObjectHandle TxtOn;
    engine::scene::ObjectHandle TxtOff;
    // The track, coloured by the state (empty: it keeps its colour).
    engine::scene::Handle<engine::ui::Image> Track;
    glm::vec4 ColorOn{1.0f};
    glm::vec4 ColorOff{1.0f};

    void Show() override;
    void OnClick();

  protected:
    virtual bool IsOn() const = 0;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;

  private:
    void Place(bool on);
};

}  // namespace game::ui
