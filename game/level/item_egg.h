#pragma once
#include <string>

#include "engine/scene/handle.h"
#include "game/base/mono_base.h"

namespace game::level {

class IElderDragon;

// The egg of the boss course: touching it bursts it and kills the dragon 0.1 s later. The
// egg moves far out of the course rather than deactivating, so its routine goes on.
class Item_Egg : public frame::MonoBase {
  public:
    // The boss behaviour; it implements IElderDragon.
    engine::scene::Handle<engine::scene::Behaviour> Dragon;
    std::string Explosion = "vfx_tnt_explosion";  // template of the burst effect

    static constexpr double kDragonDelay = 0.1;
    static constexpr float kExplosionSeconds = 1.0f;
    static constexpr glm::vec3 kAway{5000.0f, 5000.0f, 5000.0f};

    void OnTriggerEnter(engine::scene::Object& other) override;

  private:
    IElderDragon* dragon() const;
    frame::Routine KillDragon();
    bool _isTaken = false;
};

}  // namespace game::level
