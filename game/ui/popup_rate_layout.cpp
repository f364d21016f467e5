/*
 * Builds the rating popup under a canvas and returns its PopupRate. A row of five buttons shows
 * empty stars, each with a hidden lit star on top that goes into StarList, and a tap sends the
 * button's number to OnClickStar. The close button and the back key share one exit, OnClickExit,
 * so both count as an answer without stars.
 */
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_rate.h"

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/rect_transform.h"
#include "game/i18n/localization.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_style.h"

// The layout of PopupRate, beside the class.
namespace game::ui {

using engine::scene::Handle;
using engine::scene::Object;
using namespace popup_layout;
using S = UiStyle;

PopupRate* LoopPrefabs::Rate(Object* canvas) {
    Frame f = MakeFrame(canvas, "PopupRate", {1100.0f, 600.0f}, i18n::Tr("rate.title"));
    auto* rate = f.root->AddBehaviour<PopupRate>();
    rate->PopupBase = f.popup;
    Line(f.window, "TxtMessage", i18n::Tr("rate.message"), S::kBody, S::kInk, 110.0f, 900.0f);
    Object* row = S::Node(f.window, "Stars");
    S::Rect(row).Size({900.0f, 170.0f}).At({0.0f, -70.0f});
    row->AddBehaviour<engine::ui::HorizontalLayout>()->spacing = 20.0f;
    for (int star = 1; star <= 5; ++star) {
        Object* button = S::Node(row, "OnClickStar_" + std::to_string(star));
        S::Rect(button).Size({160.0f, 160.0f});
        S::AddImage(button, "star_empty", S::kWhite);
        button->AddBehaviour<engine::ui::Button>();
        Object* lit = S::Node(button, "Star");
        S::Rect(lit).Stretch();
        S::AddImage(lit, "star", S::kWhite)->raycastTarget = false;
        lit->SetActive(false);
        // The order matters: OnClickStar lights entries 0 to star - 1, so a tap on star 3 lights
        // entries 0, 1 and 2.
        rate->StarList.emplace_back(lit);
        Bind(button, [h = Handle<PopupRate>(rate), star] {
            if (PopupRate* r = h.Get()) r->OnClickStar(star);
        });
    }
    Bind(CloseButton(f.window), rate, &PopupRate::OnClickExit);
    BindBack(f.popup, rate, &PopupRate::OnClickExit);
    return rate;
}

}  // namespace game::ui
