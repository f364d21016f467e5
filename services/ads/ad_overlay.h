#pragma once
#include <functional>
#include <string>

#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine::scene {
class World;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace services::ads {

// The full-screen house ad of the desktop ad network, drawn over the game as interface
// elements on an object kept across scene loads: a dark backdrop, an "AD" label naming the
// format, a headline, a countdown and a close button ("OnClickClose").
// An interstitial or app-open ad can be closed once `closeAfter` has passed. A rewarded ad can
// be closed at any time, but earns its reward only once it has played for its whole length.
// Time is unscaled game time, so slow motion does not stretch an ad.
// While an ad is on screen the game under it holds (its game time, physics and routines stop,
// and the backdrop takes every pointer), as a phone's ad screen stops the app under it.
class AdOverlay : public engine::scene::Behaviour {
  public:
    enum class Kind { Interstitial, Rewarded, AppOpen };

    struct Showing {
        Kind kind = Kind::Interstitial;
        std::string adUnit;
        std::string headline;
        engine::core::Ticks closeAfter = 0;  // interstitial, app-open: when the close button wakes
        engine::core::Ticks length = 0;      // rewarded: how long it must play to earn
    };

    // Called once when a rewarded ad has played to its end.
    std::function<void()> onWatched;
    // Called once when the player closes the ad; `watched` tells whether it played to the end.
    std::function<void(bool watched)> onClosed;

    // Draws above every interface canvas of the game.
    static constexpr int kSortOrder = 1000;

    // The overlay object (created hidden on first use, kept across loads).
    static AdOverlay* Create(engine::scene::World& world);

    void Show(const Showing& showing);
    bool visible() const;
    Kind kind() const { return showing_.kind; }
    const std::string& adUnit() const { return showing_.adUnit; }
    bool CanClose() const;
    bool watched() const { return watched_; }
    // Seconds until the close button wakes (interstitial) or the reward is earned (rewarded).
    double SecondsLeft() const;
    // Closes the ad when it can be closed; false (and nothing happens) otherwise.
    bool Close();
    // Closes the ad now or as soon as it can be closed, as a player waiting for the button.
    void CloseWhenAllowed();

    void Update() override;
    void OnDisable() override;

  private:
    engine::core::Ticks Elapsed() const;
    void Refresh();

    Showing showing_;
    engine::core::Ticks shownAt_ = 0;
    bool watched_ = false;
    bool closeWanted_ = false;
    engine::scene::Handle<engine::ui::Text> label_;
    engine::scene::Handle<engine::ui::Text> headline_;
    engine::scene::Handle<engine::ui::Text> countdown_;
    engine::scene::Handle<engine::ui::Text> closeText_;
    engine::scene::Handle<engine::ui::Button> close_;
};

}  // namespace services::ads
