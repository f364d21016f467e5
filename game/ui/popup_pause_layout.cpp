/*
 * Builds the pause window under the canvas, with a column of buttons made from a table and a close
 * button in addition. Resume, close and the back action all lead to OnClickResume and so to
 * PopupPause::Hide, which lets the clock run again and shows the objects in HideList; hiding
 * PopupBase alone would do neither.
 */
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_pause.h"

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/i18n/localization.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_style.h"

// The layout of PopupPause, beside the class.
namespace game::ui {

using engine::scene::Object;
using namespace popup_layout;
using S = UiStyle;

PopupPause* LoopPrefabs::Pause(Object* canvas) {
    Frame f = MakeFrame(canvas, "PopupPause", {820.0f, 820.0f}, i18n::Tr("pause.title"));
    auto* pause = f.root->AddBehaviour<PopupPause>();
    pause->PopupBase = f.popup;
    struct Entry {
        const char* name;
        std::string caption;
        const char* icon;
        glm::vec4 color;
        void (PopupPause::*op)();
    };
    const Entry entries[] = {
        {"OnClickResume", i18n::Tr("pause.resume"), "icon_play", S::kGreen, &PopupPause::OnClickResume},
        {"OnClickSetting", i18n::Tr("settings.title"), "icon_settings", S::kBlue,
         &PopupPause::OnClickSetting},
        {"OnClickMarketPlace", i18n::Tr("shop.skins"), "icon_skin", S::kOrange,
         &PopupPause::OnClickMarketPlace},
        {"OnClickMenu", i18n::Tr("pause.menu"), "icon_home", S::kRed, &PopupPause::OnClickMenu},
    };
    // The buttons land at 170, 10, -150 and -310. A fifth would come at -470, past the window's
    // half height of 410.
    float y = 170.0f;
    for (const Entry& e : entries) {
        Object* b =
            IconCaptionButton(f.window, e.name, e.caption, e.icon, e.color, {560.0f, S::kButtonSize.y});
        S::Rect(b).At({0.0f, y});
        Bind(b, pause, e.op);
        // Resume is recognised by its method and not by its position, so the table can be
        // reordered without changing the main button.
        if (e.op == &PopupPause::OnClickResume) MainButton(b);
        y -= 160.0f;
    }
    Object* close = CloseButton(f.window);
    Bind(close, pause, &PopupPause::OnClickResume);
    BindBack(f.popup, pause, &PopupPause::OnClickResume);
    return pause;
}

}  // namespace game::ui
