#include "engine/scene/turntable.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace engine::scene {

void Turntable::OnEnable() {
    if (randomStart)
        transform().SetLocalRotation(
            transform().localRotation() *
            glm::angleAxis(glm::radians(core::Random::Range(0.0f, 360.0f)), glm::vec3(0, 1, 0)));
}

void Turntable::Update() {
    // A frame in which game time stood still (a held game, a time scale of 0) is no frame of
    // the turntable's: it would turn under the pause popup.
    if (core::Clock::Exists() && core::Clock::Get().DeltaTicks() <= 0) return;
    transform().SetLocalRotation(transform().localRotation() *
                                 glm::angleAxis(glm::radians(speed), glm::vec3(0, 1, 0)));
}

}  // namespace engine::scene
