#pragma once
#include <glm/glm.hpp>

#include "game/base/mono_base.h"

namespace game::modes {

// The dragon's fireball: flies straight along the world direction it was launched in and
// kills the player it touches. Nothing else stops it; it goes back to its pool 10 s after
// launch, hit or miss.
class EnemyBullet_FireBall : public frame::MonoBase {
  public:
    float Speed = 12.0f;  // units per second

    static constexpr float kLifeSeconds = 10.0f;
    static constexpr const char* kTemplate = "EnemyBullet_FireBall";

    // `dir` is a unit vector in world axes (the fireball is spawned without rotation).
    void Action(const glm::vec3& dir);

    void Update() override;
    void OnTriggerEnter(engine::scene::Object& other) override;
    void OnDisable() override;

    bool isMove() const { return _isMove; }
    const glm::vec3& dir() const { return _dir; }

  private:
    glm::vec3 _dir{0.0f};
    bool _isMove = false;
};

}  // namespace game::modes
