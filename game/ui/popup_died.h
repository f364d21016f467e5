#pragma once
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/death_cause.h"
#include "game/base/singleton_game.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_base.h"

namespace game::ui {

// After a death while lives remain: respawn at the last checkpoint, skip the course for a
// rewarded ad (not in the boss course), or leave to the menu.
class PopupDied : public frame::SingletonGame<PopupDied> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    engine::scene::ObjectHandle ButtonPassLevel;
    engine::scene::Handle<engine::ui::Text> TxtMessage;  // says what killed the player

    // Opens over the course, saying what killed the player.
    void Show(frame::DeathCause cause = frame::DeathCause::Fell);
    // The text's key for each cause.
    static std::string_view MessageKey(frame::DeathCause cause);
    void OnClickReSpawn();
    void OnClickMenu();
    void OnClickPassThisLevel();

    AdRequests Ads;
    engine::core::Signal<> Shown;
    engine::core::Signal<> RebornChosen;  // back at the last checkpoint
};

}  // namespace game::ui
