#pragma once
#include "game/base/mono_base.h"

namespace game::level {

// The finish gate: the player reaching it opens the win popup. It does so once per course
// run: a second contact (walking back through the gate behind the popup) would run the
// win flow again and store the result and the gold twice.
class Item_Finish : public frame::MonoBase {
  public:
    bool isReached() const { return _isReached; }

    void OnCollisionEnter(const engine::scene::Collision& collision) override;
    void OnTriggerEnter(engine::scene::Object& other) override;

  private:
    void Reach(engine::scene::Object& other);
    bool _isReached = false;
};

}  // namespace game::level
