#pragma once
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/mono_base.h"

namespace game::ui {

// A widget of the settings popup. Every change is stored at once; with IsCallback (the
// course's settings) it also reaches the running course through SettingCallback.
class SettingBase : public frame::MonoBase {
  public:
    bool IsCallback = false;

    // Refreshes the widget from the stored value.
    virtual void Show() = 0;

  protected:
    // Shows entry `index` of a selector's list; an index outside it leaves the text as it is.
    static void ShowEntry(const engine::scene::Handle<engine::ui::Text>& txt,
                          const std::vector<std::string>& list, int index);
    // The selector index one step (+1 or -1) from `index`, wrapping round a list of `count`.
    static int Cycle(int index, int count, int step);
};

}  // namespace game::ui
