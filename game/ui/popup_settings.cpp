/*
 * Opens and closes the settings window and refreshes the widgets in SettingList, skipping handles
 * that resolve to null.
 */
#include "game/ui/popup_settings.h"

namespace game::ui {

void PopupSettings::Show() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    for (const auto& widget : SettingList)
        if (SettingBase* w = widget.Get()) w->Show();
}

void PopupSettings::Hide() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

}  // namespace game::ui
