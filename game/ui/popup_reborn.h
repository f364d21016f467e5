#pragma once
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/singleton_game.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_base.h"

namespace game::ui {

// After the last life is lost: six seconds in which a rewarded ad refills the lives and
// brings the player back; when they run out, or the player declines, the course starts over.
class PopupReborn : public frame::SingletonGame<PopupReborn> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    engine::scene::Handle<engine::ui::Text> TxtTime;
    engine::scene::ObjectHandle ButtonNoThanks;
    engine::scene::ObjectHandle ButtonAddMoreHearts;     // the refill for an ad, hidden with ads off
    engine::scene::Handle<engine::ui::Text> TxtMessage;  // the offer, or the restart with ads off

    static constexpr const char* kOfferText = "reborn.message";
    static constexpr const char* kRestartText = "reborn.restart";
    engine::scene::Handle<engine::ui::Image> Circle;

    static constexpr int MAX_TIME = 6;
    static constexpr int kNoThanksFrom = 3;  // seconds left when the decline button shows
    static constexpr const char* kCountdown = "Countdown";

    void Show();
    void Init();
    void Update() override;
    void OnClickAddMoreHearts();
    void OnClickNoThank();
    // Closes at once and stops the countdown (a win supersedes the offer).
    void Cancel();

    int secondsLeft() const { return _maxTime; }

    AdRequests Ads;
    engine::core::Signal<> Shown;
    engine::core::Signal<> RebornGranted;  // hearts refilled, back at the last checkpoint

  private:
    frame::Routine Countdown();
    // The countdown's end and the decline button: the course starts over with all lives.
    void Restart();
    int _maxTime = MAX_TIME;
    float _fillTime = static_cast<float>(MAX_TIME);
    bool _isRun = false;
    bool _adSeen = false;  // a full-screen ad came up during the current second
};

}  // namespace game::ui
