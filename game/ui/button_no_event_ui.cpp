#include "game/ui/button_no_event_ui.h"

#include "game/sound/sound_utils.h"

namespace game::ui {

void ButtonNoEventUI::Awake() {
    MonoBase::Awake();
    _rectTransform = &transform();
    _currentScale = _rectTransform->localScale();
    // A button authored hidden or half-grown rests at full size.
    if (_currentScale == glm::vec3(0.0f) || _currentScale.x < 1.0f) _currentScale = glm::vec3(1.0f);
}

void ButtonNoEventUI::OnDisable() {
    if (_rectTransform) _rectTransform->SetLocalScale(_currentScale);
}

void ButtonNoEventUI::HandlePointerClick(const engine::ui::PointerEvent&) {
    if (!NoSound) sound::SoundUtils::Click();
    _rectTransform->SetLocalScale(Scale);
    // Rapid clicks restart the wait, so the button stays down until 0.1 s after the last.
    StopCoroutine("ReleaseRoutine");
    StartCoroutine(ReleaseRoutine(), "ReleaseRoutine");
}

frame::Routine ButtonNoEventUI::ReleaseRoutine() {
    co_await engine::routine::WaitSeconds(0.1);
    _rectTransform->SetLocalScale(_currentScale);
}

}  // namespace game::ui
