/*
 * Sets the canvas on its own object on or off every frame, following whether a popup is shown.
 */
#include "game/ui/ui_hide_under_popups.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/ui/popup_base.h"

namespace game::ui {

void UI_HideUnderPopups::LateUpdate() {
    if (auto* canvas = object().GetBehaviour<engine::ui::Canvas>())
        canvas->SetEnabled(!PopupBase::AnyShown());
}

}  // namespace game::ui
