#pragma once
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/flow/course_end.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_base.h"
#include "game/ui/ui_win_stars.h"

namespace game::modes {

// The victory over the dragon, the boss course's last screen (the boss is stored as beaten
// when the egg is taken, see CourseEnd): stops the music, cheers and celebrates.
class PopupElderDragon : public frame::SingletonGame<PopupElderDragon> {
  public:
    engine::scene::Handle<ui::PopupBase> PopupBase;
    std::vector<engine::scene::ObjectHandle> HideList;    // HUD parts hidden while it shows
    std::vector<engine::scene::ObjectHandle> EffectList;  // switched on one after another
    engine::scene::Handle<ui::UI_WinStars> Stars;

    static constexpr float kFirstEffect = 0.1f;  // seconds after opening
    static constexpr float kEffectStep = 0.5f;   // seconds between two effects

    // The victory's screen, with the stars the run earned (stored when the egg was taken).
    void Show(const frame::WinRun& run);
    void Hide();
    void OnClickNext();
    void OnClickMenu();

    bool isShown() const { return _isShown; }

    ui::AdRequests Ads;
    engine::core::Signal<> Opened;  // first: the run's clock and the music stop

  private:
    frame::Routine StartEffect(engine::scene::ObjectHandle effect, float delay);
    bool _isShown = false;
};

}  // namespace game::modes
