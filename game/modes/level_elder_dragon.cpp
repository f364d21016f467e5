#include "game/modes/level_elder_dragon.h"

#include "game/level/level_events.h"
#include "game/modes/ui_tutorial_elder_dragon.h"

namespace game::modes {

// The player is moved at once, before any physics step could find it where the scene built
// it (inside the cage, on the egg).
void LevelElderDragon::Awake() {
    MonoBase::Awake();
    engine::scene::Object* start = StevePosition.Get();
    if (auto* events = level::LevelEvents::Existing(); events && start)
        events->StartPlaced.Raise(start->transform());
}

// NOTE: Start, not Awake: the course is built inside the scene's build, before the screens
// it talks to have woken.
void LevelElderDragon::Start() {
    const int total = static_cast<int>(WaterList.size());
    if (UI_Tutorial_ElderDragon* tutorial = UI_Tutorial_ElderDragon::Existing()) {
        tutorial->Show(0);
        tutorial->UpdateMagma(0, total);
    }
    _totalWater = total;
    const engine::scene::Handle<LevelElderDragon> self(this);
    for (const auto& water : WaterList)
        if (level::Item_Water* w = water.Get())
            _counted += w->WaterCallback.Subscribe([self] {
                if (LevelElderDragon* level = self.Get()) level->OnWater();
            });
}

void LevelElderDragon::OnWater() {
    --_totalWater;
    const int total = static_cast<int>(WaterList.size());
    UI_Tutorial_ElderDragon* tutorial = UI_Tutorial_ElderDragon::Existing();
    if (tutorial) tutorial->UpdateMagma(total - _totalWater, total);
    if (_totalWater > 0) return;
    if (Cage) Cage->SetActive(false);
    if (tutorial) tutorial->Show(1);
}

}  // namespace game::modes
