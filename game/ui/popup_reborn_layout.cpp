/*
 * Builds the second-chance popup under a canvas: a message, a dial that counts down, and a decline
 * and a refill button. The parts the countdown changes are handed to PopupReborn's fields, and its
 * Init sets their starting state at each Show, so the values given here are only a first look.
 * Later children of the dial lie over earlier ones, so the order in which they are made counts.
 */
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_reborn.h"

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/i18n/localization.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_style.h"

// The layout of PopupReborn, beside the class.
namespace game::ui {

using engine::scene::Object;
using namespace popup_layout;
using S = UiStyle;

PopupReborn* LoopPrefabs::Reborn(Object* canvas) {
    Frame f = MakeFrame(canvas, "PopupReborn", {1100.0f, 860.0f}, i18n::Tr("reborn.title"));
    auto* reborn = f.root->AddBehaviour<PopupReborn>();
    reborn->PopupBase = f.popup;
    // Init writes this text again at Show, with the restart message in place of the offer when ads
    // are off.
    reborn->TxtMessage =
        Line(f.window, "TxtMessage", i18n::Tr(PopupReborn::kOfferText), S::kBody, S::kInk, 225.0f, 960.0f);
    // The circle drains as the seconds run out.
    Object* dial = S::Node(f.window, "Dial");
    S::Rect(dial).Size({250.0f, 250.0f}).At({0.0f, 40.0f});
    S::AddImage(dial, "circle", glm::vec4(0.86f, 0.81f, 0.72f, 1.0f))->raycastTarget = false;
    Object* circle = S::Node(dial, "Circle");
    S::Rect(circle).Stretch();
    // Update sets fillAmount to the time left over MAX_TIME: with 3 of 6 seconds left the disc is
    // half full.
    auto* fill = S::AddImage(circle, "circle", S::kRed, engine::ui::Image::Type::Filled);
    fill->fillMethod = engine::ui::FillMethod::Radial360;
    fill->raycastTarget = false;
    // Covers the middle of the disc, leaving a ring (250 - 180) / 2 = 35 wide to drain.
    Object* hub = S::Node(dial, "Hub");
    S::Rect(hub).Size({180.0f, 180.0f});
    S::AddImage(hub, "circle", S::kPaper)->raycastTarget = false;
    Object* heart = S::Node(dial, "Heart");
    S::Rect(heart).Size({70.0f, 70.0f}).At({0.0f, 48.0f});
    S::AddImage(heart, "heart_full", S::kWhite)->raycastTarget = false;
    Object* time = S::Node(dial, "TxtTime");
    S::Rect(time).Size({160.0f, 100.0f}).At({0.0f, -22.0f});
    reborn->TxtTime = S::AddText(time, "6", S::kTitle + 8.0f, S::kInk, false);
    reborn->Circle = fill;

    Object* row = ButtonRow(f.window, 40.0f);
    Object* no = S::Button(row, "OnClickNoThank", i18n::Tr("reborn.no_thanks"),
                           glm::vec4(0.62f, 0.60f, 0.58f, 1.0f), {380.0f, S::kButtonSize.y});
    Object* refill = IconCaptionButton(row, "OnClickAddMoreHearts", i18n::Tr("reborn.refill"), "icon_ad",
                                       S::kGreen, {420.0f, S::kButtonSize.y});
    // Init hides this button, and Countdown shows it when kNoThanksFrom seconds are left.
    reborn->ButtonNoThanks = no;
    reborn->ButtonAddMoreHearts = refill;
    Bind(no, reborn, &PopupReborn::OnClickNoThank);
    Bind(refill, reborn, &PopupReborn::OnClickAddMoreHearts);
    // Until NO, THANKS shows, the countdown has no way out: the back key is refused.
    BindBackTo(f.popup, no);
    MainButton(refill);
    return reborn;
}

}  // namespace game::ui
