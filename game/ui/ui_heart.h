#pragma once
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"

namespace game::ui {

// The lives of the current course run: a row of heart icons, one lost per death. Lives are
// not stored; every game scene starts with the full row.
class UI_Heart : public frame::SingletonGame<UI_Heart> {
  public:
    std::vector<engine::scene::ObjectHandle> HeartList;

    void Awake() override;
    // Adds `damage` (negative for a death), clamps to 0..the number of icons, redraws.
    void UpdateHeart(int damage);
    void RefillHeart() { UpdateHeart(10); }

    bool IsDeath() const { return _totalHeart == 0; }
    int GetTotalHeart() const { return _totalHeart; }
    // From the second death of a run on.
    bool IsShowAds() const { return _totalHeart < 9; }
    // Exactly one death so far.
    bool IsFirstLives() const { return _totalHeart == 9; }
    // No life lost in this run.
    bool IsImmortal() const { return _totalHeart == 10; }

  private:
    int _totalHeart = 0;
};

}  // namespace game::ui
