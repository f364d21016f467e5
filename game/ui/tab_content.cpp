/*
 * Refills a pane each time it is enabled, once the base has done its part.
 */
#include "game/ui/tab_content.h"

namespace game::ui {

void TabContent::OnEnable() {
    MonoBase::OnEnable();
    ShowContent();
}

}  // namespace game::ui
