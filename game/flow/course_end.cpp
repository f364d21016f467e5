#include "game/flow/course_end.h"

#include "engine/prefs/store.h"
#include "game/flow/game_manager.h"
#include "game/save/game_models.h"

namespace game::frame {

void CourseEnd::Win() {
    if (_won) return;
    _won = true;
    Reached.Raise();
    GameManager* manager = GameManager::Existing();
    // The time stored and shown is the time to the finish, whatever screens come after.
    if (manager) manager->StopCoroutine(GameManager::kRunTimer);
    _run = {};
    _run.type = GameManager::GameType;
    _run.level = GameModels::GetCurrentLevel();
    _run.maxLevelBefore = GameModels::GetData().MaxLevel;
    if (manager) {
        _run.time = manager->TotalTime;
        _run.deaths = manager->NumberDie;
        _run.skinClaimId = manager->SkinClaimId;
    }
    if (const Leaderboard* record = GameModels::GetLeaderboard(_run.level))
        _run.bestTimeBefore = record->BestTime;
    AskRun.Raise(_run);
    StoreWin();
}

// The win's one transaction: what the player earned at the finish is kept whole or not at
// all, before any offer, prompt or screen. What a win stores goes here.
void CourseEnd::StoreWin() {
    const engine::prefs::Store::Batch oneWin(engine::prefs::Store::Get());
    // What every win keeps with it (the run's stars) fills its part of the run here.
    Storing.Raise(_run);
    // The boss is beaten once and for good; it records no time, deaths, gold or challenge.
    if (_run.type == GameEnum::GameType::ElderDragon) {
        GameModels::PassElderDragon();
        return;
    }
    GameModels::SetMaxLevel();
    GameModels::AddLeaderboard(_run.level, _run.time, _run.deaths);
    GameModels::SetMoney(_run.gold);
    Won.Raise(_run);
}

void CourseEnd::ShowEnd() {
    Win();
    if (_ending) return;
    _ending = true;
    Next();
}

void CourseEnd::StepDone(std::string_view name) {
    if (!_open || name != Steps[*_open].name) return;
    _open.reset();
    Next();
}

void CourseEnd::Next() {
    while (_step < Steps.size()) {
        const std::size_t i = _step++;
        const Step& step = Steps[i];
        if (step.wanted && !step.wanted(_run)) continue;
        _open = i;
        if (step.open) step.open(_run);
        return;
    }
    WinScreen.Raise(_run);
}

const char* CourseEnd::currentStep() const {
    return _open ? Steps[*_open].name : nullptr;
}

}  // namespace game::frame
