/*
 * Draws one skin entry and handles its buttons. Config keeps a copy of the skin it is given, then
 * chooses what to show from the saved ownership record. The click handlers work on that copy, so
 * Config must run before them. They change the state through SkinModels and then call the popup's
 * Init. A separate loop, started on enable, plays the preview's swing.
 */
#include "game/progression/skin_slot.h"

#include <string>

#include "engine/core/random.h"
#include "engine/prefs/store.h"
#include "game/ads/ads_reward_id.h"
#include "game/i18n/localization.h"
#include "game/progression/popup_skin.h"
#include "game/progression/skin_models.h"
#include "game/progression/ui_steve.h"
#include "game/save/game_models.h"
#include "game/sound/sound_utils.h"
#include "game/ui/popup_base.h"

namespace game::progression {

namespace {
void Show(const engine::scene::ObjectHandle& o, bool on) {
    if (o) o->SetActive(on);
}
void SetText(const engine::scene::Handle<engine::ui::Text>& t, const std::string& value) {
    if (engine::ui::Text* text = t.Get()) text->text = value;
}
}  // namespace

void SkinSlot::OnEnable() {
    if (!_hasTimeAnim) {
        // NOTE: the slot wakes before its children do: look among inactive ones too.
        _anim = object().GetBehaviourInChildren<engine::anim::Animator>(true);
        _timeAnim = engine::core::Random::Range(kAnimMin, kAnimMax);
        _hasTimeAnim = true;
    }
    // Started at each enable, while the animator lookup and the random delay above are done just
    // the first time.
    StartCoroutine(IdleAttack());
}

frame::Routine SkinSlot::IdleAttack() {
    for (;;) {
        // The wait comes first, so a slot that drew 4 seconds swings at about 4, 8 and 12 seconds,
        // not on appearing.
        co_await engine::routine::WaitSeconds(static_cast<double>(_timeAnim));
        if (engine::anim::Animator* anim = _anim.Get()) anim->Play("Attack");
    }
}

void SkinSlot::Config(const SkinConfig& c) {
    _c = c;
    // Everything is hidden first, so a slot configured again keeps nothing from its earlier state
    // and each branch below only turns things on.
    for (const auto* o : {&ButtonBuy, &ButtonWatchAds, &ButtonEquip, &EquipIcon, &LockIcon}) Show(*o, false);
    const frame::SkinOwner* owner = SkinModels::GetOwner(c.Id);
    if (owner && owner->IsClaim) {
        if (SkinModels::GetData().EquipId == c.Id) {
            Show(EquipIcon, true);
            // Drawing the equipped slot also puts its skin on the menu's character, if there is
            // one.
            if (UI_Steve* steve = UI_Steve::Existing()) steve->ShowById(c.Id);
        } else {
            Show(ButtonEquip, true);
        }
        return;
    }
    Show(LockIcon, true);
    // An unclaimed record keeps the skin on the ads path. For a skin that needs 3 ads the label
    // reads "0/3" without a record and "1/3" after the first ad.
    if (owner || c.NumberWatchAds > 0) {
        // An ad skin's price is ads: with the ad networks off it stays locked, offered for nothing.
        const PopupSkin* popup = PopupSkin::Existing();
        if (popup && popup->Ads.AdsOff()) return;
        Show(ButtonWatchAds, true);
        SetText(TxtWatchAds,
                std::to_string(owner ? owner->NumberWatchAds : 0) + "/" + std::to_string(c.NumberWatchAds));
    } else {
        Show(ButtonBuy, true);
        SetText(TxtGold, i18n::Localization::Number(c.Gold));
    }
}

void SkinSlot::OnClickBuy() {
    PopupSkin* popup = PopupSkin::Instance();
    if (!popup) return;
    // Checked before anything changes; a player short of gold gets the popup closed and no
    // purchase.
    if (!frame::GameModels::IsEnoughMoney(_c.Gold)) {
        if (ui::PopupBase* base = popup->PopupBase.Get()) base->Exit();
        return;
    }
    {
        // The skin and its price stand or fall together, whatever kills the game between them.
        engine::prefs::Store::Batch purchase(engine::prefs::Store::Get());
        SkinModels::Buy(_c.Id);
        // SetMoney takes a change, not a balance, so a price of 5000 is passed as -5000.
        frame::GameModels::SetMoney(-_c.Gold);
        popup->MoneyChanged.Raise();
    }
    // Runs after the purchase so that it reads the new record: the slot now shows the equipped
    // mark.
    Config(_c);
    popup->Init();
    sound::SoundUtils::Buy();
}

void SkinSlot::OnClickWatchAds() {
    PopupSkin* popup = PopupSkin::Instance();
    if (!popup) return;
    // The reward may arrive after this slot is gone, so the callback holds a handle and looks the
    // slot up again instead of capturing the raw pointer.
    const engine::scene::Handle<SkinSlot> self(this);
    popup->RequestReward(ads::AdsRewardID::Skin, [self](int id) {
        SkinSlot* slot = self.Get();
        if (!slot || id != ads::AdsRewardID::Skin) return;
        SkinModels::WatchAds(slot->_c.Id);
        // Watching ads does not equip, so a skin unlocked here normally shows the equip button
        // next.
        slot->Config(slot->_c);
        if (auto* popupSkin = PopupSkin::Instance()) popupSkin->Init();
    });
}

void SkinSlot::OnClickEquip() {
    SkinModels::Equip(_c.Id);
    if (auto* popupSkin = PopupSkin::Instance()) popupSkin->Init();
    sound::SoundUtils::Equip();
}

}  // namespace game::progression
