#pragma once
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "game/frame/singleton_game.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_base.h"
#include "game/ui/ui_win_stars.h"

namespace game::modes {

// The victory over the dragon: stops the run's clock and the music, cheers, and stores the
// boss as beaten, once and for good, with the stars of the run. It records no leaderboard
// time, deaths, gold or challenge progress.
class PopupElderDragon : public frame::SingletonGame<PopupElderDragon> {
  public:
    engine::scene::Handle<ui::PopupBase> PopupBase;
    std::vector<engine::scene::ObjectHandle> HideList;    // HUD parts hidden while it shows
    std::vector<engine::scene::ObjectHandle> EffectList;  // switched on one after another
    engine::scene::Handle<ui::UI_WinStars> Stars;
    // The par of the named course, from its file (0 for none).
    engine::core::Signal<const std::string&, int&> AskPar;

    static constexpr float kFirstEffect = 0.1f;  // seconds after opening
    static constexpr float kEffectStep = 0.5f;   // seconds between two effects

    void Show();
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
