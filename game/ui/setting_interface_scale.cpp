#include "game/ui/setting_interface_scale.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "game/save/zarn_save.h"

namespace game::ui {

namespace {
int CurrentIndex() {
    const auto& steps = frame::ZarnSave::kInterfaceScales;
    const auto* it = std::ranges::find(steps, frame::ZarnSave::GetInterfaceScale());
    return it == std::end(steps) ? 0 : static_cast<int>(it - std::begin(steps));
}
}  // namespace

void SettingInterfaceScale::Show() {
    if (engine::ui::Text* t = TxtScale.Get())
        t->text = std::to_string(frame::ZarnSave::GetInterfaceScale()) + " %";
}

void SettingInterfaceScale::OnClickNext() {
    Apply(+1);
}

void SettingInterfaceScale::OnClickPrev() {
    Apply(-1);
}

void SettingInterfaceScale::Apply(int step) {
    const auto& steps = frame::ZarnSave::kInterfaceScales;
    // Stops at either end: a step past the largest must not throw the screen down to the smallest.
    const int index = std::clamp(CurrentIndex() + step, 0, static_cast<int>(std::size(steps)) - 1);
    frame::ZarnSave::SetInterfaceScale(steps[index]);
    Show();
}

}  // namespace game::ui
