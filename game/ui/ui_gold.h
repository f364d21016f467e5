#pragma once
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/singleton_game.h"

namespace game::ui {

// Gold collected in the current course run; it is stored only when the course is won.
class UI_Gold : public frame::SingletonGame<UI_Gold> {
  public:
    engine::scene::Handle<engine::ui::Text> TxtGold;

    int TotalGoldClaim() const { return _totalGoldClaim; }
    void SetTotalGoldClaim(int gold) { _totalGoldClaim = gold; }

    void Awake() override;
    void UpdateGold(int gold);

  private:
    int _totalGoldClaim = 0;
};

}  // namespace game::ui
