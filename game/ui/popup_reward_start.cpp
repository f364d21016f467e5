/*
 * Shows a gift of gold and pays it out on a claim. OnClickClaim asks for the interstitial, stores
 * the gold and only then has the gold panel show it, before the popup leaves.
 */
#include "game/ui/popup_reward_start.h"

#include <string>

#include "game/base/string_utils.h"
#include "game/save/game_models.h"
#include "game/ui/ad_requests.h"
#include "game/ui/ui_collect_effect.h"
#include "game/ui/ui_panel_gold.h"

namespace game::ui {

void PopupRewardStart::Show() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    if (engine::ui::Text* t = TxtGold.Get()) t->text = frame::StringUtils::FormatCurrency(GoldClaim);
}

void PopupRewardStart::OnClickClaim() {
    Ads.Inter.Raise(InterPlacement::PopupStartReward);
    if (UI_CollectEffect* effect = UI_CollectEffect::Existing()) effect->Show();
    // The gift is stored whether or not a panel shows the money.
    frame::GameModels::SetMoney(GoldClaim);
    if (UI_PanelGold* panel = UI_PanelGold::Existing()) panel->ShowGold();
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Exit();
}

// Leaves without storing the gold, so closing the popup gives up the gift.
void PopupRewardStart::Hide() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Exit();
}

}  // namespace game::ui
