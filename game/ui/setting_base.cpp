/*
 * Helpers for the selector widgets: one writes a translated list entry, the other steps an index.
 */
#include "game/ui/setting_base.h"

#include "game/i18n/localization.h"

namespace game::ui {

void SettingBase::ShowEntry(const engine::scene::Handle<engine::ui::Text>& txt,
                            const std::vector<std::string>& list, int index) {
    engine::ui::Text* t = txt.Get();
    if (t && index >= 0 && index < static_cast<int>(list.size()))
        t->text = i18n::Tr(list[static_cast<std::size_t>(index)]);
}

// With a count of 2, +1 from 1 gives 0 and -1 from 0 gives 1; count must be at least 1.
int SettingBase::Cycle(int index, int count, int step) {
    if (step > 0) return index + 1 >= count ? 0 : index + 1;
    return index - 1 < 0 ? count - 1 : index - 1;
}

}  // namespace game::ui
