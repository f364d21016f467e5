#include "game/progression/daily_reward_slot.h"

#include "engine/prefs/store.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "game/base/string_utils.h"
#include "game/i18n/localization.h"
#include "game/progression/daily_reward_models.h"
#include "game/progression/popup_daily_reward.h"
#include "game/save/game_models.h"
#include "game/save/zarn_save.h"

namespace game::progression {

namespace tw = engine::tween;

namespace {
void Show(const engine::scene::ObjectHandle& o, bool active) {
    if (engine::scene::Object* obj = o.Get()) obj->SetActive(active);
}
}  // namespace

void DailyRewardSlot::StopPulse() {
    // The kill comes before the scale is reset, so that a running pulse cannot write over it.
    tw::Kill(object());
    transform().SetLocalScale(glm::vec3(1.0f));
}

void DailyRewardSlot::Config(const DailyRewardConfig& c) {
    _c = c;
    Show(GoldPanel, true);
    Show(ClaimPanel, false);
    if (engine::ui::Text* t = TxtDay.Get())
        t->text = i18n::TrFormat("daily.day_n", {{"day", std::to_string(c.Day)}});
    if (engine::ui::Text* t = TxtGold.Get()) t->text = frame::StringUtils::FormatCurrency(c.Gold);
    engine::ui::Image* image = MainImage.Get();
    // NOTE: the popup configures its slots on every opening; a pulse left from the last one
    // would fight the new one, so each opening starts from rest.
    StopPulse();
    // The day to take today is where the keys and a pad start.
    if (auto* button = object().GetBehaviour<engine::ui::Button>())
        button->mainButton = DailyRewardModels::IsCanClaim(c.Day);
    if (DailyRewardModels::IsCanClaim(c.Day)) {
        if (image) image->sprite = CurrentSprite;
        if (!frame::ZarnSave::IsReducedMotion())
            tw::Scale(object(), glm::vec3(kPulseScale), kPulseTime)
                .SetEase(tw::Ease::Linear)
                .SetLoops(-1, tw::LoopType::Yoyo)
                .SetTarget(&object());
    } else if (!DailyRewardModels::IsClaimed(c.Day)) {
        if (image) image->sprite = LockSprite;
    } else {
        if (image) image->sprite = ClaimSprite;
        Show(GoldPanel, false);
        Show(ClaimPanel, true);
    }
}

void DailyRewardSlot::OnPointerDown() {
    if (!DailyRewardModels::IsCanClaim(_c.Day)) return;
    {
        // The day and its gold stand or fall together: a kill between them would mark the
        // day taken and pay nothing.
        engine::prefs::Store::Batch claim(engine::prefs::Store::Get());
        DailyRewardModels::Claim(_c.Day);
        frame::GameModels::SetMoney(_c.Gold);
    }
    Config(_c);
    StopPulse();
    if (PopupDailyReward* popup = PopupDailyReward::Existing()) popup->RewardClaimed.Raise();
}

}  // namespace game::progression
