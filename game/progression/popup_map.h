#pragma once
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "engine/ui/scroll_rect.h"
#include "game/base/singleton_game.h"
#include "game/ui/popup_base.h"

namespace game::progression {

class LevelSlot;

// The course map: one slot per numbered course in a horizontal scroll view, opened centred
// on the current course.
class PopupMap : public frame::SingletonGame<PopupMap> {
  public:
    engine::scene::Handle<ui::PopupBase> PopupBase;
    engine::scene::Handle<engine::ui::ScrollRect> Scroll;
    std::vector<engine::scene::Handle<LevelSlot>> Slots;  // slot i is course i + 1

    // Seconds between configuring the slots and centring, so the layout has settled.
    static constexpr double kCenterDelay = 0.05;

    // An open course was picked and is about to load: the map's interstitial moment.
    engine::core::Signal<> CourseChosen;
    // A locked course was picked: the message that says why it cannot be played yet.
    engine::core::Signal<const std::string&> LockedChosen;

    void Show();
    void Init();
    void Hide();

  private:
    frame::Routine CenterOnCurrent();
};

}  // namespace game::progression
