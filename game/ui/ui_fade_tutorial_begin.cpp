#include "game/ui/ui_fade_tutorial_begin.h"

#include "engine/platform/engine.h"
#include "engine/tween/tweener.h"

namespace game::ui {

namespace tw = engine::tween;

void UI_FadeTutorialBegin::Awake() {
    MonoBase::Awake();
    auto& prefs = engine::platform::Engine::Get().prefs();
    const bool seen = prefs.GetInt(kPrefsKey) == 1;
    if (Hand) Hand->SetActive(!seen);
    if (Panel) Panel->SetActive(!seen);
    if (!seen) prefs.SetInt(kPrefsKey, 1);
    _showing = !seen;
}

void UI_FadeTutorialBegin::Start() {
    if (!_showing) return;
    // The hand taps in place, then the hint goes on its own.
    if (Hand) tw::Scale(*Hand, glm::vec3(0.85f), 0.45f).SetEase(tw::Ease::InOutSine).SetLoops(-1, tw::LoopType::Yoyo);
    StartCoroutine(FadeAway());
}

frame::Routine UI_FadeTutorialBegin::FadeAway() {
    co_await engine::routine::WaitSeconds(kShowSeconds);
    if (Hand) {
        tw::Kill(*Hand);
        Hand->SetActive(false);
    }
    if (Panel) Panel->SetActive(false);
}

}  // namespace game::ui
