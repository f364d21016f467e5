#pragma once
#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/ui/setting_base.h"

namespace game::ui {

// The language selector: each language shown by its own name. A choice is stored and the
// menu is built again at once in it, the settings open where the player left them.
class SettingLanguage : public SettingBase {
  public:
    engine::scene::Handle<engine::ui::Text> TxtLanguage;

    // Set by a choice, read (and cleared) by the menu once it is built again.
    static inline bool ReopenSettings = false;

    void Show() override;
    void OnClickNext();
    void OnClickPrev();

  private:
    void Apply(int step);
};

}  // namespace game::ui
