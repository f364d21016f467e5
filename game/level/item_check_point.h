#pragma once
#include "engine/scene/handle.h"
#include "game/base/mono_base.h"

namespace game::level {

// Moves the player's rebirth point to `Point` on every contact, so the checkpoint touched
// last counts; its rising effect, text and sound play on the first contact only.
class Item_CheckPoint : public frame::MonoBase {
  public:
    engine::scene::ObjectHandle Point;
    engine::scene::ObjectHandle Effect;

    static constexpr const char* kMessage = "course.checkpoint";
    static constexpr float kTextScale = 0.03f;
    static constexpr float kEffectHeight = 5.0f;
    static constexpr float kEffectSeconds = 2.0f;

    bool isActive() const { return _isActive; }

    void OnCollisionEnter(const engine::scene::Collision& collision) override;

  private:
    void FirstTouch();
    bool _isActive = false;
};

}  // namespace game::level
