#include "game/ui/button_ui.h"

#include "game/sound/sound_utils.h"

namespace game::ui {

void ButtonUI::Awake() {
    _rectTransform = &transform();
    _currentScale = _rectTransform->localScale();
    // Unlike the click feedback, a small authored scale stays the rest scale; only zero does not.
    if (_currentScale == glm::vec3(0.0f)) _currentScale = glm::vec3(1.0f);
}

void ButtonUI::OnDisable() {
    if (_rectTransform) _rectTransform->SetLocalScale(_currentScale);
}

void ButtonUI::HandlePointerDown(const engine::ui::PointerEvent&) {
    if (!NoSound) sound::SoundUtils::Click();
    _rectTransform->SetLocalScale(Scale);
}

void ButtonUI::HandlePointerUp(const engine::ui::PointerEvent&) {
    _rectTransform->SetLocalScale(_currentScale);
}

}  // namespace game::ui
