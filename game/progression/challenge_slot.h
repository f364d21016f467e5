#pragma once
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/mono_base.h"

namespace game::progression {

// One challenge's card in the challenges popup: its description and progress, and exactly
// one of the in-progress mark, the claim button (a rewarded ad) and the claimed mark.
// Refreshed each time it is shown.
class ChallengeSlot : public frame::MonoBase {
  public:
    engine::scene::Handle<engine::ui::Text> TxtDescription;
    engine::scene::ObjectHandle Description;  // shown while in progress
    engine::scene::ObjectHandle ButtonClaim;  // shown when the goal is reached
    engine::scene::ObjectHandle ClaimPanel;   // shown once claimed

    // The colour of a progress text whose part of the goal is reached.
    static constexpr glm::vec4 kReached{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr int kRewardId = 7;  // the challenge skin's rewarded placement

    void OnEnable() override { Config(); }
    void Config();
    void OnClickClaim();

  protected:
    // Fills the description and the progress texts (and may refresh the record first).
    virtual void ShowProgress() = 0;
    virtual bool IsClaim() const = 0;
    virtual bool IsCanClaim() const = 0;
    virtual void Claim() = 0;

    // A progress text: green once its part of the goal is reached, else its authored colour.
    void SetProgress(const engine::scene::Handle<engine::ui::Text>& text, const std::string& value,
                     bool reached);

  private:
    // Each progress text's colour as authored, taken before the first change.
    std::vector<std::pair<const engine::ui::Text*, glm::vec4>> _authored;
};

}  // namespace game::progression
