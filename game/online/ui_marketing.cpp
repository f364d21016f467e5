/*
 * Flips a set of interface elements between shown and hidden at each press of H. Update keeps the
 * state and picks the values; Apply writes them to both lists.
 */
#include "game/online/ui_marketing.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace game::online {

namespace {
// Hidden elements shrink instead of deactivating, so their behaviours keep running.
constexpr float kHiddenScale = 0.01f;
}  // namespace

void UI_Marketing::Update() {
    static const engine::input::Key kToggle = engine::input::Input::KeyFromName("H").value_or(0);
    if (!engine::input::Input::Get().GetKeyDown(kToggle)) return;
    if (_isHide) {
        // Showing again sets full scale and opaque white, not remembered values, so listed
        // elements should normally have a scale of 1 and listed images no tint.
        Apply(1.0f, glm::vec4(1.0f));
        _isHide = false;
    } else {
        Apply(kHiddenScale, ColorFade);
        _isHide = true;
    }
}

void UI_Marketing::Apply(float scale, const glm::vec4& color) {
    for (const auto& element : UiHideList)
        if (engine::scene::Object* object = element.Get())
            object->transform().SetLocalScale(glm::vec3(scale));
    for (const auto& image : UiFadeList)
        if (engine::ui::Image* target = image.Get()) target->color = color;
}

}  // namespace game::online
