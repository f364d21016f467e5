/*
 * Fills the three challenge cards with text and progress from the save. The base ChallengeSlot
 * drives them: its Config calls ShowProgress first and then asks IsClaim and IsCanClaim which
 * panel to show, so progress refreshed in ShowProgress already counts for that choice. The cards
 * keep no progress of their own and pass claims on to ChallengeModels.
 */
#include "game/progression/challenge_slots.h"

#include <string>

#include "game/base/string_utils.h"
#include "game/i18n/localization.h"
#include "game/progression/challenge_models.h"
#include "game/progression/popup_challenges.h"

namespace game::progression {

using M = ChallengeModels;

namespace {
void SetText(const engine::scene::Handle<engine::ui::Text>& t, const std::string& value) {
    if (engine::ui::Text* text = t.Get()) text->text = value;
}
// The count is not capped at the goal: 7 courses of 5 read "7/5".
std::string OutOf(int have, int goal) {
    return std::to_string(have) + "/" + std::to_string(goal);
}
}  // namespace

void ChallengeOneSlot::ShowProgress() {
    // The stored time follows the session's clock; no course is recorded from here.
    int played = 0;
    if (const PopupChallenges* popup = PopupChallenges::Existing()) popup->AskPlayTime.Raise(played);
    // This must run before the owner is read, or the card would show the time of the last update.
    // Level 0 leaves the course list alone. With no popup or no answer, `played` is 0, and that
    // replaces a stored time still below the goal. Once claimed, the call changes nothing and the
    // final figures stay.
    M::UpdateChallengeOne(played, 0);
    const auto& owner = M::GetData().OwnerOne;
    SetText(TxtDescription, i18n::Tr("challenges.description_1"));
    SetProgress(TxtTimer, frame::StringUtils::ConvertSecondTo_M_S(owner.TotalTime),
                owner.TotalTime >= M::COne.TotalTime);
    const int levels = static_cast<int>(owner.LevelPassList.size());
    // Time and courses turn green separately: at 620 seconds and 3 of 5 courses only the timer is
    // green.
    SetProgress(TxtLevel, OutOf(levels, M::COne.NumberLevelPass), levels >= M::COne.NumberLevelPass);
}
bool ChallengeOneSlot::IsClaim() const {
    return M::GetData().OwnerOne.IsClaim;
}
bool ChallengeOneSlot::IsCanClaim() const {
    return M::IsCanClaimChallengeOne();
}
void ChallengeOneSlot::Claim() {
    M::ClaimChallengeOne();
}

// Only reads the record, since chests are added when a course is won; those of the course being
// played are not in this figure yet.
void ChallengeTwoSlot::ShowProgress() {
    const auto& owner = M::GetData().OwnerTwo;
    SetText(TxtDescription, i18n::Tr("challenges.description_2"));
    SetProgress(TxtChest, OutOf(owner.TotalChest, M::CTwo.TotalChest),
                owner.TotalChest >= M::CTwo.TotalChest);
}
bool ChallengeTwoSlot::IsClaim() const {
    return M::GetData().OwnerTwo.IsClaim;
}
bool ChallengeTwoSlot::IsCanClaim() const {
    return M::IsCanClaimChallengeTwo();
}
void ChallengeTwoSlot::Claim() {
    M::ClaimChallengeTwo();
}

void ChallengeThreeSlot::ShowProgress() {
    const auto& owner = M::GetData().OwnerThree;
    SetText(TxtDescription, i18n::Tr("challenges.description_3"));
    // TotalLevel grows by one with each newly listed course, so winning the same course again does
    // not move this figure.
    SetProgress(TxtLevel, OutOf(owner.TotalLevel, M::CThree.TotalLevel),
                owner.TotalLevel >= M::CThree.TotalLevel);
}
bool ChallengeThreeSlot::IsClaim() const {
    return M::GetData().OwnerThree.IsClaim;
}
bool ChallengeThreeSlot::IsCanClaim() const {
    return M::IsCanClaimChallengeThree();
}
void ChallengeThreeSlot::Claim() {
    M::ClaimChallengeThree();
}

}  // namespace game::progression
