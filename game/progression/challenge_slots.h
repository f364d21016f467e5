#pragma once
#include "game/progression/challenge_slot.h"

namespace game::progression {

// Challenge one: minutes of continuous play and courses won.
class ChallengeOneSlot : public ChallengeSlot {
  public:
    engine::scene::Handle<engine::ui::Text> TxtTimer;
    engine::scene::Handle<engine::ui::Text> TxtLevel;

  protected:
    void ShowProgress() override;
    bool IsClaim() const override;
    bool IsCanClaim() const override;
    void Claim() override;
};

// Challenge two: chests collected.
class ChallengeTwoSlot : public ChallengeSlot {
  public:
    engine::scene::Handle<engine::ui::Text> TxtChest;

  protected:
    void ShowProgress() override;
    bool IsClaim() const override;
    bool IsCanClaim() const override;
    void Claim() override;
};

// Challenge three: courses won without losing a life.
class ChallengeThreeSlot : public ChallengeSlot {
  public:
    engine::scene::Handle<engine::ui::Text> TxtLevel;

  protected:
    void ShowProgress() override;
    bool IsClaim() const override;
    bool IsCanClaim() const override;
    void Claim() override;
};

}  // namespace game::progression
