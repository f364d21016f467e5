#include "game/ui/setting_language.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/base/constants.h"
#include "game/i18n/localization.h"
#include "game/save/zarn_save.h"

namespace game::ui {

namespace {

int CurrentIndex() {
    const auto& codes = i18n::Localization::Codes();
    auto it = std::find(codes.begin(), codes.end(), i18n::Localization::Current().code);
    return it == codes.end() ? 0 : static_cast<int>(it - codes.begin());
}

}  // namespace

void SettingLanguage::Show() {
    if (engine::ui::Text* t = TxtLanguage.Get()) t->text = i18n::Localization::Current().name;
}

void SettingLanguage::OnClickNext() {
    Apply(+1);
}

void SettingLanguage::OnClickPrev() {
    Apply(-1);
}

void SettingLanguage::Apply(int step) {
    const auto& codes = i18n::Localization::Codes();
    const int index = Cycle(CurrentIndex(), static_cast<int>(codes.size()), step);
    frame::ZarnSave::SetLanguage(codes[static_cast<std::size_t>(index)]);
    Show();
    // Every text of the menu was written when it was built: building it again is what shows
    // the whole screen in the new language, and the settings reopen over it.
    ReopenSettings = true;
    engine::scene::World::Get().LoadScene(frame::Constants::MenuScene);
}

}  // namespace game::ui
