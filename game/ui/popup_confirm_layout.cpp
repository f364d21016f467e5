/*
 * Builds the message box under a canvas and ties it to two behaviours on the same root: one
 * animates the window and backdrop, the other fills the texts and answers the buttons. The texts
 * set here are starting values that the box's Show replaces each time.
 */
#include "game/ui/popup_confirm.h"
#include "game/ui/ui_prefabs.h"

#include "engine/scene/object.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/rect_transform.h"
#include "game/i18n/localization.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_base.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_style.h"

// The layout of PopupConfirm, beside the class.
namespace game::ui {

using engine::scene::Object;
using namespace popup_layout;
using S = UiStyle;

PopupConfirm* UiPrefabs::Confirm(Object* canvas) {
    Object* root = Overlay(canvas, "PopupConfirm");
    auto* popup = root->AddBehaviour<PopupBase>();
    auto* confirm = root->AddBehaviour<PopupConfirm>();
    confirm->PopupBase = popup;
    Object* fade = Backdrop(root);

    Object* window = S::Window(root, "PanelMain", {1040.0f, 640.0f});
    // Stays hidden until the animator's Show activates it.
    window->SetActive(false);
    popup->PanelMain = window;
    popup->Fade = fade;
    popup->FadeValue = 0.72f;
    popup->TweenType = PopupTweenType::Scale;
    popup->Time = 0.25f;
    // The window grows from 0.6 to full size on showing and shrinks back to 0.6 before it is
    // switched off.
    popup->Stats = {glm::vec3(0.6f), glm::vec3(1.0f)};
    popup->CurveShow = engine::tween::Ease::OutBack;
    // InQuad shrinks from the first moment, where the default InBack would first swell the window
    // past its full size.
    popup->CurveHide = engine::tween::Ease::InQuad;

    // The title goes in the window's header when there is one, otherwise directly in the window.
    Object* title =
        S::Node(window->transform().Find("Header") ? &window->transform().Find("Header")->object() : window,
                "TxtTitle");
    S::Rect(title).Stretch(12.0f);
    confirm->TxtTitle = S::AddText(title, i18n::Tr("common.messages"), S::kTitle);

    Object* message = S::Node(window, "TxtMessage");
    // Stretched over the window with 120 taken off the width and 330 off the height: 1040 by 640
    // leaves 920 by 310.
    S::Rect(message).Stretch().Size({-120.0f, -330.0f}).At({0.0f, 10.0f});
    auto* txtMessage = S::AddText(message, "", S::kBody, S::kInk, false);
    txtMessage->minFontSize = S::kSmall;
    confirm->TxtMessage = txtMessage;

    Object* row = S::Node(window, "Buttons");
    S::Rect(row).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Size({900.0f, S::kButtonSize.y}).At({0.0f, 56.0f});
    row->AddBehaviour<engine::ui::HorizontalLayout>()->spacing = 60.0f;
    Object* no = S::Button(row, "OnClickNo", i18n::Tr("common.no"), S::kRed);
    Object* yes = MainButton(S::Button(row, "OnClickYes", i18n::Tr("common.yes"), S::kGreen));
    confirm->ButtonNo = no;
    confirm->ButtonYes = yes;
    confirm->TxtNo = Caption(no);
    confirm->TxtYes = Caption(yes);
    Bind(no, confirm, &PopupConfirm::OnClickNo);
    Bind(yes, confirm, &PopupConfirm::OnClickYes);

    Bind(CloseButton(window), confirm, &PopupConfirm::OnClickExit);
    // The back key leaves as the close button does, running neither callback.
    BindBack(popup, confirm, &PopupConfirm::OnClickExit);
    return confirm;
}

}  // namespace game::ui
