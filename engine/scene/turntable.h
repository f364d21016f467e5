#pragma once
#include "engine/scene/behaviour.h"

namespace engine::scene {

// Spins its object about its own vertical axis by `speed` degrees every frame while active, a
// frame in which game time moved.
// With randomStart, each enabling during play first turns it by a random angle, so rows of
// turntables do not move in lockstep.
class Turntable : public Behaviour {
  public:
    float speed = 1.0f;
    bool randomStart = false;

    void OnEnable() override;
    void Update() override;
};

}  // namespace engine::scene
