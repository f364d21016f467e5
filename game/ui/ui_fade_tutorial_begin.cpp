#include "game/ui/ui_fade_tutorial_begin.h"

#include "engine/platform/engine.h"
#include "engine/tween/tweener.h"

namespace game::ui {

namespace tw = engine::tween;

void UI_FadeTutorialBegin::Awake() {
    MonoBase::Awake();
    auto& prefs = engine::platform::Engine::Get().prefs();
    const bool seen = prefs.GetInt(kPrefsKey) == 1;
    const bool waits = !seen && Box && Box->activeSelf();
    if (Hand) Hand->SetActive(!seen && !waits);
    if (Panel) Panel->SetActive(!seen && !waits);
    if (!seen) prefs.SetInt(kPrefsKey, 1);
    _showing = !seen;
}

void UI_FadeTutorialBegin::Start() {
    if (!_showing) return;
    // The hand taps in place, then the hint goes on its own.
    if (Hand)
        tw::Scale(*Hand, glm::vec3(0.85f), 0.45f)
            .SetEase(tw::Ease::InOutSine)
            .SetLoops(-1, tw::LoopType::Yoyo);
    StartCoroutine(FadeAway());
}

namespace {
// NOTE: built outside the coroutine: GCC 12 destroys a lambda made inside a co_await
// expression twice.
engine::routine::WaitUntil Closed(engine::scene::ObjectHandle box) {
    return engine::routine::WaitUntil{[box] { return !box || !box->activeSelf(); }};
}
}  // namespace

bool UI_FadeTutorialBegin::Busy() const {
    return _showing || (Box && Box->activeSelf());
}

frame::Routine UI_FadeTutorialBegin::FadeAway() {
    if (Box && Box->activeSelf()) {
        co_await Closed(Box);
        if (Hand) Hand->SetActive(true);
        if (Panel) Panel->SetActive(true);
    }
    co_await engine::routine::WaitSeconds(kShowSeconds);
    if (Hand) {
        tw::Kill(*Hand);
        Hand->SetActive(false);
    }
    if (Panel) Panel->SetActive(false);
    _showing = false;
}

}  // namespace game::ui
