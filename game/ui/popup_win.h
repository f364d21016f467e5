#pragma once
#include <string>
#include <vector>
#include "game/ui/ad_requests.h"

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/singleton_game.h"
#include "game/flow/course_end.h"
#include "game/ui/popup_base.h"
#include "game/ui/ui_win_stars.h"

namespace game::ui {

// The last screen of a won course (the win is stored at the finish, see CourseEnd): shows
// the course, time and gold, offers triple gold for a rewarded ad, and leads on to the next
// course or back to the menu.
class PopupWin : public frame::SingletonGame<PopupWin> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    engine::scene::Handle<engine::ui::Text> TxtGoldClaim;
    engine::scene::Handle<engine::ui::Text> TxtLevel;
    engine::scene::Handle<engine::ui::Text> TxtTime;
    engine::scene::Handle<engine::ui::Text> TxtBestTime;
    engine::scene::ObjectHandle ButtonX3;
    std::vector<engine::scene::ObjectHandle> HideList;
    std::vector<engine::scene::ObjectHandle> EffectList;
    engine::scene::Handle<UI_WinStars> Stars;

    // Set when the player has just watched a rewarded ad on the way to this popup: its
    // opening shows no interstitial on top.
    bool SkipInter = false;

    static constexpr float kFirstEffect = 0.1f;  // seconds after opening
    static constexpr float kEffectStep = 0.5f;   // seconds between two effects

    // Shows the run stored at the finish; once per course.
    void Show(const frame::WinRun& run);
    void Hide();
    void OnClickNext();
    void OnClickMenu();
    void OnClickX3Gold();
    // The course to play next: the one after the course just played, or 55 once it is open.
    static void NextLevel();

    int totalGold() const { return _totalGold; }

    AdRequests Ads;

  private:
    // Lights the stars the run earned, stored with the win at the finish (popup_win_stars.cpp).
    void ShowStars(const frame::WinRun& run);
    frame::Routine StartEffect(engine::scene::ObjectHandle effect, float delay);
    int _totalGold = 0;
    bool _shown = false;
    bool _x3Granted = false;
};

}  // namespace game::ui
