#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "engine/core/signal.h"

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"
#include "game/ui/popup_base.h"
#include "services/review/review_sdk.h"

namespace game::ui {

// The one-time request to rate the game with one to five stars, a step of the course's end
// before the win screen at the first course won while course 4 is the highest unlocked one.
// Five stars also start the store's in-app review. Whatever the answer, it never comes back,
// and closing it raises Done.
class PopupRate : public frame::SingletonGame<PopupRate> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    std::vector<engine::scene::ObjectHandle> StarList;  // lit stars, star 1 first
    std::vector<engine::scene::ObjectHandle> HideList;  // HUD parts hidden while it is up
    services::review::ReviewSdk* reviewManager = nullptr;
    std::optional<services::review::ReviewInfo> playReviewInfo;

    static constexpr float kHideDelay = 0.5f;  // seconds from a star to the win screen
    static constexpr const char* kReviewRoutine = "RequestReview";
    static constexpr const char* kHideRoutine = "HideRoutine";

    void Show();
    void OnClickStar(int star);
    void OnClickExit();
    void Hide();
    // Starts the review routine alone.
    void StartRequestReview();

    engine::core::Signal<int> Done;           // the stars given, 0 when closed: the end goes on
    engine::core::Signal<bool> FiveStarHeld;  // the win screen's interstitial waits while held
    engine::core::Signal<> RatedFive;
    engine::core::Signal<> RatedLess;

  private:
    frame::Routine RequestReview();
    int _stars = 0;
    frame::Routine HideRoutine();
};

}  // namespace game::ui
