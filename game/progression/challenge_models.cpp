/*
 * Keeps the player's progress on three challenges in the save document and hands out their reward
 * skins. The Update methods add the result of a win, the IsCanClaim methods compare the totals
 * with the fixed goals, and the Claim methods give the skin and close the challenge. The
 * IsCanClaim methods do not look at IsClaim, so callers have to check that first.
 */
#include "game/progression/challenge_models.h"

#include <algorithm>
#include <vector>

#include "game/progression/skin_models.h"
#include "game/save/zarn_save.h"

namespace game::progression {

using frame::ZarnSave;

namespace {

// Appends `level` unless it is 0 or already listed; true when it was appended.
bool Record(std::vector<int>& list, int level) {
    if (level <= 0 || std::find(list.begin(), list.end(), level) != list.end()) return false;
    list.push_back(level);
    return true;
}

template <class Owner>
void Claim(Owner& owner, int skinId) {
    // Stops a second claim from granting and equipping the skin again. The goal is not tested
    // here: callers ask IsCanClaim beforehand.
    if (owner.IsClaim) return;
    // The reward skin is owned and equipped, as a bought one is.
    SkinModels::Buy(skinId);
    // Set only after the skin is granted, and saved right after, so the save made here holds the
    // finished claim.
    owner.IsClaim = true;
    ZarnSave::SaveZarnConfig();
}

}  // namespace

frame::ChallengeData& ChallengeModels::GetData() {
    if (!ZarnSave::ZarnConfig.ChallengeData) ZarnSave::InitData();
    return *ZarnSave::ZarnConfig.ChallengeData;
}

void ChallengeModels::UpdateChallengeOne(int time, int level) {
    auto& owner = GetData().OwnerOne;
    if (owner.IsClaim) return;
    owner.Id = COne.Id;
    // With a goal of 600, a stored 300 and a new time of 120 give 120, as sessions are not added
    // up. A stored 620 stays 620, even when a later session is shorter.
    if (owner.TotalTime < COne.TotalTime) owner.TotalTime = time;
    Record(owner.LevelPassList, level);
    ZarnSave::SaveZarnConfig();
}

void ChallengeModels::UpdateChallengeTwo(int chest, int level) {
    auto& owner = GetData().OwnerTwo;
    if (owner.IsClaim) return;
    owner.Id = CTwo.Id;
    // The list decides whether chests count: a first win of course 7 with 3 chests adds 3, and a
    // later win of it adds none, however many were found.
    if (Record(owner.LevelPassList, level)) owner.TotalChest += chest;
    ZarnSave::SaveZarnConfig();
}

void ChallengeModels::UpdateChallengeThree(int level) {
    auto& owner = GetData().OwnerThree;
    if (owner.IsClaim) return;
    owner.Id = CThree.Id;
    if (Record(owner.LevelPassList, level)) owner.TotalLevel += 1;
    ZarnSave::SaveZarnConfig();
}

bool ChallengeModels::IsCanClaimChallengeOne() {
    const auto& owner = GetData().OwnerOne;
    // Both parts are needed: 620 seconds with 4 courses is not enough, 600 with 5 is.
    return owner.TotalTime >= COne.TotalTime &&
           static_cast<int>(owner.LevelPassList.size()) >= COne.NumberLevelPass;
}

bool ChallengeModels::IsCanClaimChallengeTwo() {
    return GetData().OwnerTwo.TotalChest >= CTwo.TotalChest;
}

bool ChallengeModels::IsCanClaimChallengeThree() {
    return GetData().OwnerThree.TotalLevel >= CThree.TotalLevel;
}

void ChallengeModels::ClaimChallengeOne() {
    Claim(GetData().OwnerOne, COne.SkinId);
}
void ChallengeModels::ClaimChallengeTwo() {
    Claim(GetData().OwnerTwo, CTwo.SkinId);
}
void ChallengeModels::ClaimChallengeThree() {
    Claim(GetData().OwnerThree, CThree.SkinId);
}

}  // namespace game::progression
