/*
 * Builds the death popup under the canvas and ties it to a PopupDied behaviour on the popup's
 * root. The handles that PopupDied::Show reads later are filled in here, and each button in the
 * bottom row is bound to the handler of one outcome: menu, skip or respawn.
 */
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_died.h"

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/i18n/localization.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_style.h"

// The layout of PopupDied, beside the class.
namespace game::ui {

using engine::scene::Object;
using namespace popup_layout;
using S = UiStyle;

PopupDied* LoopPrefabs::Died(Object* canvas) {
    Frame f = MakeFrame(canvas, "PopupDied", {1100.0f, 580.0f}, i18n::Tr("died.title"));
    auto* died = f.root->AddBehaviour<PopupDied>();
    died->PopupBase = f.popup;
    // The text set here lasts until Show runs, which replaces it with the line for the cause of
    // death.
    died->TxtMessage =
        Line(f.window, "TxtMessage", i18n::Tr("died.message"), S::kBody, S::kInk, 50.0f, 960.0f);
    Object* row = ButtonRow(f.window, 30.0f);
    Object* menu = S::IconButton(row, "OnClickMenu", "icon_home", S::kBlue, S::kButtonSize.y);
    Object* skip = IconCaptionButton(row, "OnClickPassThisLevel", i18n::Tr("died.skip"), "icon_ad",
                                     S::kOrange, {330.0f, S::kButtonSize.y});
    Object* respawn =
        S::Button(row, "OnClickReSpawn", i18n::Tr("died.respawn"), S::kGreen, {400.0f, S::kButtonSize.y});
    // Show turns this object on or off at each death, so the handle names the whole skip button
    // and not just its caption.
    died->ButtonPassLevel = skip;
    Bind(menu, died, &PopupDied::OnClickMenu);
    Bind(skip, died, &PopupDied::OnClickPassThisLevel);
    Bind(respawn, died, &PopupDied::OnClickReSpawn);
    // A question, not a window to close: the back key is refused until it is answered.
    MainButton(respawn);
    return died;
}

}  // namespace game::ui
