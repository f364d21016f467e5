#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace game::level {

enum class RotateAxis { X = 0, Y = 1, Z = 2 };

// Spins a course block about one of its local axes: `speed` degrees per 1/60 s step, the
// negative way for a positive speed. One step per frame at most, so below 60 frames per
// second it turns `speed` degrees a frame.
class RotateItem : public engine::scene::Behaviour {
  public:
    RotateAxis axis = RotateAxis::Y;
    float speed = 1.0f;
    engine::scene::Transform* trans = nullptr;
    glm::vec3 rotation{0.0f};

    static constexpr double kStep = 0.016666668;  // the reusable 1/60 s wait

    void Awake() override;
    void OnEnable() override;

    void Stop() { _isPlay = false; }
    void Play() { _isPlay = true; }
    void Play(const glm::quat& q);
    bool isPlaying() const { return _isPlay; }

  private:
    engine::routine::Routine Turn();
    bool _isPlay = false;
};

}  // namespace game::level
