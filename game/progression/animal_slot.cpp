/*
 * Runs one pet's card in the carousel: it picks the control that fits the pet's state and carries
 * out the click on it. Ownership and the equipped pet are kept in AnimalModels, while the card
 * holds only its own AnimalConfig. Each successful action changes the model first and then runs
 * Config again, so the card is redrawn from the stored state.
 */
#include "game/progression/animal_slot.h"

#include <string>

#include "engine/prefs/store.h"
#include "game/ads/ads_reward_id.h"
#include "game/i18n/localization.h"
#include "game/progression/animal_models.h"
#include "game/progression/popup_animal.h"
#include "game/progression/ui_animal.h"
#include "game/save/game_models.h"
#include "game/sound/sound_utils.h"
#include "game/ui/popup_base.h"

namespace game::progression {

namespace {
void SetShown(const engine::scene::ObjectHandle& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void AnimalSlot::Config(const AnimalConfig& c) {
    _c = c;
    // Everything is hidden first, so at most one of the four is visible afterwards and nothing
    // remains from the previous state.
    for (const auto* o : {&ButtonBuy, &ButtonClaim, &ButtonEquip, &PanelEquip}) SetShown(*o, false);
    if (AnimalModels::IsBuy(c.Id)) {
        if (AnimalModels::GetData().EquipId == c.Id) {
            SetShown(PanelEquip, true);
            if (UI_Animal* preview = UI_Animal::Existing()) preview->Show(c.Id);
        } else {
            SetShown(ButtonEquip, true);
        }
    } else if (c.Gold <= 0) {
        // A free pet is one ad away: with the ad networks off it is not offered.
        const PopupAnimal* popup = PopupAnimal::Existing();
        // Without a popup to ask, the claim button is shown.
        SetShown(ButtonClaim, !(popup && popup->Ads.AdsOff()));
    } else {
        SetShown(ButtonBuy, true);
        if (engine::ui::Text* t = TxtCoin.Get()) t->text = i18n::Localization::Number(c.Gold);
    }
}

void AnimalSlot::Show() {
    Config(_c);
}

void AnimalSlot::OnClickBuy() {
    PopupAnimal* popup = PopupAnimal::Instance();
    if (!popup) return;
    if (!frame::GameModels::IsEnoughMoney(_c.Gold)) {
        // Too little gold closes the popup and changes nothing.
        if (ui::PopupBase* base = popup->PopupBase.Get()) base->Exit();
        return;
    }
    {
        // The pet and its price stand or fall together, whatever kills the game between them.
        engine::prefs::Store::Batch purchase(engine::prefs::Store::Get());
        AnimalModels::Buy(_c.Id);
        // The price goes in negated, as a change to the balance: a pet at 5000 passes -5000. Buy
        // takes no gold itself, so this line must stay in the same batch.
        frame::GameModels::SetMoney(-_c.Gold);
        popup->MoneyChanged.Raise();
    }
    Config(_c);
    sound::SoundUtils::Buy();
}

void AnimalSlot::OnClickWatchAds() {
    PopupAnimal* popup = PopupAnimal::Instance();
    if (!popup) return;
    // The reward callback may run after this card is gone, so it holds a handle and looks the card
    // up again instead of keeping `this`.
    const engine::scene::Handle<AnimalSlot> self(this);
    popup->RequestReward(ads::AdsRewardID::Animal, [self](int id) {
        AnimalSlot* slot = self.Get();
        if (!slot || id != ads::AdsRewardID::Animal) return;
        AnimalModels::Buy(slot->_c.Id);
        slot->Config(slot->_c);
        sound::SoundUtils::Buy();
    });
}

void AnimalSlot::OnClickEquip() {
    AnimalModels::Equip(_c.Id);
    Config(_c);
    sound::SoundUtils::Equip();
}

}  // namespace game::progression
