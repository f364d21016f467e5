/*
 * Builds the gold gift popup under a canvas: a message, a pill with a coin and the amount, a claim
 * button and a close button. The claim goes to OnClickClaim, while the close button and the back
 * key go to Hide, which pays nothing.
 */
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_reward_start.h"

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/i18n/localization.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_style.h"

// The layout of PopupRewardStart, beside the class.
namespace game::ui {

using engine::scene::Object;
using namespace popup_layout;
using S = UiStyle;

PopupRewardStart* LoopPrefabs::RewardStart(Object* canvas) {
    Frame f = MakeFrame(canvas, "PopupRewardStart", {900.0f, 640.0f}, i18n::Tr("welcome.title"));
    auto* gift = f.root->AddBehaviour<PopupRewardStart>();
    gift->PopupBase = f.popup;
    Line(f.window, "TxtMessage", i18n::Tr("welcome.message"), S::kBody, S::kInk, 130.0f, 800.0f);
    Object* gold = S::Pill(f.window, "Gold", {380.0f, 120.0f});
    S::Rect(gold).At({0.0f, 10.0f});
    Object* coin = S::Node(gold, "Coin");
    S::Rect(coin).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({90.0f, 90.0f}).At({14.0f, 0.0f});
    S::AddImage(coin, "coin", S::kWhite)->raycastTarget = false;
    Object* text = S::Node(gold, "TxtGold");
    // The size is relative to the stretched parent: 380 - 130 = 250 wide, moved 50 right, so the
    // text starts at 115, clear of the coin that ends at 14 + 90 = 104.
    S::Rect(text).Stretch().Size({-130.0f, -10.0f}).At({50.0f, 0.0f});
    // The zero stands until Show writes GoldClaim.
    gift->TxtGold = S::AddText(text, "0", S::kHeading, S::kGold);
    Object* row = ButtonRow(f.window);
    Object* claim = MainButton(S::Button(row, "OnClickClaim", i18n::Tr("common.claim"), S::kGreen));
    Bind(claim, gift, &PopupRewardStart::OnClickClaim);
    Bind(CloseButton(f.window), gift, &PopupRewardStart::Hide);
    BindBack(f.popup, gift, &PopupRewardStart::Hide);
    return gift;
}

}  // namespace game::ui
