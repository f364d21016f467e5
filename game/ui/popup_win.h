#pragma once
#include <string>
#include <vector>
#include "game/ui/ad_requests.h"

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/frame/singleton_game.h"
#include "game/ui/popup_base.h"
#include "game/ui/ui_gold.h"
#include "game/ui/ui_heart.h"
#include "game/ui/ui_win_stars.h"

namespace game::ui {

// The end of a won course: records the result (highest course, time and deaths, gold),
// shows time and gold, offers triple gold for a rewarded ad, and leads on to the next course
// or back to the menu.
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

    // A skin picked up in the run is offered first, then the ad skins, and the rating prompt
    // comes first at its moment; otherwise the win is recorded and shown.
    void Awake() override;
    void Show();
    void Hide();
    void OnClickNext();
    void OnClickMenu();
    void OnClickX3Gold();
    // The course to play next: the one after the course just played, or 55 once it is open.
    static void NextLevel();

    int totalGold() const { return _totalGold; }

    AdRequests Ads;
    engine::core::Signal<int> Won;              // recorded and shown, with the lives left
    engine::core::Signal<bool&> AskSkinClaim;   // answered true: the skin offer took the win's turn
    engine::core::Signal<bool&> AskSkinWatchs;  // answered true: the ad skins' offer took it
    // The par of the named course, from its file (0 for none).
    engine::core::Signal<const std::string&, int&> AskPar;

  private:
    // Stores the run's stars with the win and lights them (popup_win_stars.cpp).
    void ShowStars();
    frame::Routine StartEffect(engine::scene::ObjectHandle effect, float delay);
    int _totalGold = 0;
    bool _recorded = false;
    bool _x3Granted = false;
    engine::scene::Handle<UI_Gold> _gold;
    engine::scene::Handle<UI_Heart> _hearts;
};

}  // namespace game::ui
