/*
 * Turns a won course into progress on the three challenges. Each listener subscribes to the
 * scene's ChallengeCallback on waking, and on a win it gathers what its challenge needs and passes
 * it with the current level to ChallengeModels, which stores it. The hub must be obtainable when
 * they wake, as a listener that finds none subscribes to nothing.
 */
#include "game/progression/challenge_handles.h"

#include "engine/scene/world.h"
#include "game/base/constants.h"
#include "game/progression/challenge_callback.h"
#include "game/progression/challenge_models.h"
#include "game/save/game_models.h"
#include "game/ui/ui_heart.h"

namespace game::progression {

using frame::GameModels;

namespace {

// The win popup raises the highest course first, so the first win of course 5 counts.
bool IsOpen() {
    return GameModels::GetData().MaxLevel >= frame::Constants::ChallengeLevel;
}

// NOTE: the win popup has hidden the HUD by now: look among inactive objects too.
int HeartsLeft() {
    const auto* hearts = engine::scene::World::Get().FindObjectOfType<ui::UI_Heart>(true);
    // A missing heart display counts as 0 hearts, so challenge three records nothing then.
    return hearts ? hearts->GetTotalHeart() : 0;
}

}  // namespace

void ChallengeOneHandle::Awake() {
    MonoBase::Awake();
    ChallengeCallback* callback = ChallengeCallback::Instance();
    if (!callback) return;
    _win = callback->PopupWinCallback.Subscribe([hub = engine::scene::Handle<ChallengeCallback>(callback)] {
        if (!IsOpen()) return;
        // Whoever knows the play time writes it into `played` through the reference. With no
        // answer it stays 0, and the course is still recorded.
        int played = 0;
        if (const ChallengeCallback* h = hub.Get()) h->AskPlayTime.Raise(played);
        ChallengeModels::UpdateChallengeOne(played, GameModels::GetCurrentLevel());
    });
}

void ChallengeTwoHandle::Awake() {
    MonoBase::Awake();
    ChallengeCallback* callback = ChallengeCallback::Instance();
    if (!callback) return;
    engine::scene::Handle<ChallengeTwoHandle> self(this);
    // Chests are counted even while the challenges are still closed; IsOpen is asked only at the
    // win. If this win opens them, the chests collected earlier in the course count too.
    _chest = callback->ChestClaimCallback.Subscribe([self] {
        if (ChallengeTwoHandle* h = self.Get()) h->UpdateChest();
    });
    _win = callback->PopupWinCallback.Subscribe([self] {
        ChallengeTwoHandle* h = self.Get();
        if (!h || !IsOpen()) return;
        ChallengeModels::UpdateChallengeTwo(h->TotalChest, GameModels::GetCurrentLevel());
    });
}

void ChallengeThreeHandle::Awake() {
    MonoBase::Awake();
    ChallengeCallback* callback = ChallengeCallback::Instance();
    if (!callback) return;
    _win = callback->PopupWinCallback.Subscribe([] {
        // IsOpen comes first, which spares the scene search while the challenges are closed.
        if (!IsOpen() || HeartsLeft() != 10) return;
        ChallengeModels::UpdateChallengeThree(GameModels::GetCurrentLevel());
    });
}

}  // namespace game::progression
