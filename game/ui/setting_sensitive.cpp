#include "game/ui/setting_sensitive.h"

#include <cfenv>
#include <cmath>

#include "game/save/zarn_save.h"
#include "game/ui/setting_callback.h"

namespace game::ui {

// NOTE: the product stays a float, as the stored value is one: 0.35 is stored as 0.3499999940
// and ten times it is the float 3.5, which shows 4.
std::string SettingSensitive::SensitiveText(float sensitive) {
    const float tenfold = sensitive * 10.0f;
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long shown = std::lrint(tenfold);
    std::fesetround(previous);
    return std::to_string(shown);
}

void SettingSensitive::Show() {
    const float stored = frame::ZarnSave::GetSensitive();
    if (engine::ui::Text* t = TxtSensitive.Get()) t->text = SensitiveText(stored);
    if (engine::ui::Slider* s = Slider.Get()) s->SetValueWithoutNotify(stored);
}

void SettingSensitive::OnChange() {
    if (engine::ui::Slider* s = Slider.Get()) frame::ZarnSave::SetSensitive(s->value());
    if (engine::ui::Text* t = TxtSensitive.Get()) t->text = SensitiveText(frame::ZarnSave::GetSensitive());
    if (IsCallback)
        if (auto* settingCallback = SettingCallback::Instance()) settingCallback->RaiseSensitive();
}

}  // namespace game::ui
