#include "game/progression/challenge_slot.h"

#include <algorithm>

#include "game/progression/popup_challenges.h"
#include "game/sound/sound_utils.h"

namespace game::progression {

namespace {
void Show(const engine::scene::ObjectHandle& o, bool active) {
    if (engine::scene::Object* obj = o.Get()) obj->SetActive(active);
}
}  // namespace

void ChallengeSlot::SetProgress(const engine::scene::Handle<engine::ui::Text>& handle,
                                const std::string& value, bool reached) {
    engine::ui::Text* text = handle.Get();
    if (!text) return;
    auto it =
        std::find_if(_authored.begin(), _authored.end(), [text](const auto& a) { return a.first == text; });
    // The first call for a text stores its colour before it can be turned green. The iterator is
    // taken from insert because growing the vector invalidates older ones.
    if (it == _authored.end()) it = _authored.insert(_authored.end(), {text, text->color});
    text->text = value;
    // NOTE: challenge one's time can fall back below its goal (it is the time of the current
    // session), so a text turned green returns to its own colour.
    text->color = reached ? kReached : it->second;
}

void ChallengeSlot::Config() {
    Show(Description, false);
    Show(ButtonClaim, false);
    Show(ClaimPanel, false);
    ShowProgress();
    if (IsClaim()) {
        Show(ClaimPanel, true);
    } else if (IsCanClaim()) {
        // The reward is claimed for an ad: with the ad networks off the button is not offered.
        const PopupChallenges* popup = PopupChallenges::Existing();
        Show(ButtonClaim, !(popup && popup->Ads.AdsOff()));
    } else {
        Show(Description, true);
    }
}

void ChallengeSlot::OnClickClaim() {
    PopupChallenges* popup = PopupChallenges::Existing();
    if (!popup) return;
    const engine::scene::Handle<ChallengeSlot> self(this);
    popup->Ads.RewardVideo.Raise(kRewardId, [self](int id) {
        ChallengeSlot* slot = self.Get();
        if (!slot || id != kRewardId) return;
        // Claimed first, so that RewardEquipped listeners and the redraw see the finished
        // challenge.
        slot->Claim();
        if (PopupChallenges* p = PopupChallenges::Existing()) p->RewardEquipped.Raise();
        slot->Config();
        sound::SoundUtils::Buy();
    });
}

}  // namespace game::progression
