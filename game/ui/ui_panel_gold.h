#pragma once
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/singleton_game.h"

namespace game::ui {

// The stored money on the menu screens: grants add to it, purchases pass a negative price.
class UI_PanelGold : public frame::SingletonGame<UI_PanelGold> {
  public:
    engine::scene::Handle<engine::ui::Text> TxtGold;

    void Awake() override;
    void UpdateGold(int gold);
    // Shows the stored money as it stands.
    void ShowGold();
};

}  // namespace game::ui
