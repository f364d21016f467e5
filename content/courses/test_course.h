#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace engine::scene {
class Object;
class World;
}  // namespace engine::scene

namespace content::courses {

// A small course of the movement envelope, laid out along +z in lanes side by side:
// flat ground, a staircase, gaps of 1 to 5 blocks, a moving block, a turntable and a death
// area under it all. The player can run it in the window and the movement tests use it.
struct TestCourse {
    glm::vec3 start{0.0f};  // where the player starts, on the flat ground
    struct Gap {
        int blocks = 0;
        float edgeZ = 0.0f;     // the take-off edge
        float landingZ = 0.0f;  // the near edge of the landing
        float laneX = 0.0f;
    };
    std::vector<Gap> gaps;  // 1 to 5 blocks
    glm::vec3 stairsFoot{0.0f};
    float stairsTopY = 0.0f;
    glm::vec3 moverStart{0.0f};  // on the platform before the moving block
    engine::scene::Object* mover = nullptr;
    engine::scene::Object* turntable = nullptr;
    float deathY = 0.0f;  // top of the death area
};

// Moves its object back and forth along `travel` over `period` seconds, one step per physics step.
class TestCourseMover : public engine::scene::Behaviour {
  public:
    glm::vec3 travel{0.0f, 0.0f, 4.0f};
    float period = 4.0f;
    void Start() override;
    void FixedUpdate() override;

  private:
    glm::vec3 origin_{0.0f};
    float time_ = 0.0f;
};

// Turns its object about the vertical axis.
class TestCourseTurntable : public engine::scene::Behaviour {
  public:
    float degreesPerSecond = 45.0f;
    void FixedUpdate() override;
};

// A trigger volume that hands whatever tagged "Player" touches it to `onPlayer`.
class TestCourseDeathArea : public engine::scene::Behaviour {
  public:
    std::function<void(engine::scene::Object&)> onPlayer;
    void OnTriggerEnter(engine::scene::Object& other) override;
};

// Builds the course's blocks in the active scene.
TestCourse BuildTestCourse(engine::scene::World& world);

}  // namespace content::courses
