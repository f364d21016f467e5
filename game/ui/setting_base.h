#pragma once
#include "game/frame/mono_base.h"

namespace game::ui {

// A widget of the settings popup. Every change is stored at once; with IsCallback (the
// course's settings) it also reaches the running course through SettingCallback.
class SettingBase : public frame::MonoBase {
public:
    bool IsCallback = false;

    // Refreshes the widget from the stored value.
    virtual void Show() = 0;
};

}  // namespace game::ui
