/*
 * Prepares the save data in Awake, then lets a coroutine begun in Start wait, tween the bar and
 * hand over to the menu. The scene change hangs on the tween's completion callback, not on the
 * coroutine, which ends as soon as the tween is set up.
 */
#include "game/flow/splash_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/clock.h"
#include "engine/prefs/store.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"
#include "game/base/constants.h"
#include "game/save/game_models.h"
#include "game/save/zarn_save.h"

namespace game::frame {

void SplashManager::Awake() {
    MonoBase::Awake();
    // The wipe comes before either init call, so that both start from the emptied store.
    if (IsTest) engine::prefs::Store::Get().DeleteAll();
    if (IsTestFull) {
        ZarnSave::InitTest(Catalogues);
    } else {
        ZarnSave::Init(Catalogues);
    }
    // Kept in memory only; the next save of the document stores it.
    if (IsTest && Level > 0) GameModels::GetData().MaxLevel = std::min(Level, Constants::MaxLevel);
    engine::core::Clock::Get().SetTargetFrameRate(60);
}

void SplashManager::Start() {
    StartCoroutine(ShowProgress(), "ShowProgress");
}

Routine SplashManager::ShowProgress() {
    co_await engine::routine::WaitSeconds(kDelaySeconds);
    // The callbacks run after this coroutine has ended, so they hold handles and check them on
    // each call instead of keeping raw pointers to the bar or the manager.
    engine::tween::Value(0.0f, 1.0f, kFillSeconds,
                         [bar = ProgressBar](float value) {
                             if (engine::ui::Image* image = bar.Get()) image->fillAmount = value;
                         })
        .SetTarget(&object())
        .OnComplete([self = engine::scene::Handle<SplashManager>(this)] {
            if (SplashManager* me = self.Get()) me->HandedOver.Raise();
            // Outside the check above, so the menu is asked for even when the handle is empty.
            engine::scene::World::Get().LoadScene(Constants::MenuScene);
        });
}

}  // namespace game::frame
