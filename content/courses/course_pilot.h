#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "content/courses/course_def.h"
#include "engine/scene/handle.h"

namespace engine::input {
class Input;
}
namespace engine::kit {
class Character;
}

namespace content::courses {

// Steers the player along a course's route the way a player's thumbs would: it writes the
// virtual left stick (relative to the character's camera), holds it to the edge to sprint
// and taps the on-screen jump button. It reads only what a player sees: where the
// character stands, whether it is on the ground, and where the blocks are.
class CoursePilot {
public:
    CoursePilot(std::shared_ptr<const CourseDef> def, std::vector<engine::scene::ObjectHandle> moving);

    // One frame of steering, before the frame's physics steps.
    void Drive(const engine::kit::Character& character, engine::input::Input& input, float dt);
    // Picks the route up again from where the character stands (after a rebirth).
    void Resync(const glm::vec3& feet);

    bool done() const { return index_ >= def_->route.size(); }
    // No progress on one leg of the route for too long.
    bool stuck() const { return stuck_; }
    std::size_t stepIndex() const { return index_; }

    static constexpr float kStepTimeout = 15.0f;  // seconds on one leg

private:
    enum class Phase { Approach, Air, Settle };
    void Next();
    glm::vec3 MovingTop(int index, double ahead) const;
    bool GroundAhead(const glm::vec3& feet, const glm::vec3& dir) const;
    void Steer(const engine::kit::Character& c, engine::input::Input& in, glm::vec3 dir, float magnitude) const;

    std::shared_ptr<const CourseDef> def_;
    std::vector<engine::scene::ObjectHandle> moving_;
    std::size_t index_ = 0;
    Phase phase_ = Phase::Approach;
    float stepTime_ = 0.0f;
    float phaseTime_ = 0.0f;
    bool useTakeoff_ = true;
    bool boarding_ = false;
    bool stuck_ = false;
    bool hasLast_ = false;
    glm::vec3 last_{0.0f};
};

}  // namespace content::courses
