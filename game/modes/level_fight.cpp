#include "game/modes/level_fight.h"

#include "game/level/level_events.h"
#include "game/modes/ui_tutorial_fight.h"

namespace game::modes {

using level::LevelEvents;

// Start, not Awake: the course's items and enemies are all built (and awake) by then.
void LevelFight::Start() {
    _totalTnt = static_cast<int>(TntList.size());
    _totalEnemy = static_cast<int>(EnemyList.size());
    if (engine::scene::Object* start = StevePosition.Get())
        if (LevelEvents* events = LevelEvents::Existing()) events->StartPlaced.Raise(start->transform());
    if (UI_Tutorial_Fight* tutorial = UI_Tutorial_Fight::Existing())
        tutorial->UpdateTnt(0, static_cast<int>(TntList.size()));
    engine::scene::Handle<LevelFight> self(this);
    for (const auto& tnt : TntList)
        if (level::Item_Tnt* t = tnt.Get())
            _counted += t->ClaimCallback.Subscribe([self] {
                if (LevelFight* f = self.Get()) f->OnTnt();
            });
    for (const auto& enemy : EnemyList)
        if (EnemyFight* e = enemy.Get())
            _counted += e->DeathCallback.Subscribe([self] {
                if (LevelFight* f = self.Get()) f->OnEnemyDeath();
            });
    if (UI_Tutorial_Fight* tutorial = UI_Tutorial_Fight::Existing()) tutorial->Show(0);
}

void LevelFight::OnTnt() {
    _totalTnt -= 1;
    if (_totalTnt <= 0) {
        if (engine::scene::Object* zone = SafeZone.Get()) zone->SetActive(true);
        if (UI_Tutorial_Fight* tutorial = UI_Tutorial_Fight::Existing()) tutorial->Show(1);
    }
    const int all = static_cast<int>(TntList.size());
    if (UI_Tutorial_Fight* tutorial = UI_Tutorial_Fight::Existing())
        tutorial->UpdateTnt(all - _totalTnt, all);
}

void LevelFight::OnEnemyDeath() {
    _totalEnemy -= 1;
    if (_totalEnemy > 0) return;
    // The win is kept from this moment; its screens come a second later.
    if (LevelEvents* events = LevelEvents::Existing()) events->Won.Raise();
    StartCoroutine(Win(), "Win");
}

// The player dying in this second changes nothing: the course is won.
frame::Routine LevelFight::Win() {
    co_await engine::routine::WaitSeconds(kWinDelay);
    // The same win flow as a finish gate's.
    if (LevelEvents* events = LevelEvents::Existing()) events->Finished.Raise();
}

void LevelFight::ChangeSpeedEnemies(float speed) {
    for (const auto& enemy : EnemyList)
        if (EnemyFight* e = enemy.Get()) e->SetSpeed(speed);
}

}  // namespace game::modes
