#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "content/courses/course_def.h"
#include "content/courses/pilot.h"
#include "engine/scene/handle.h"

namespace content::courses {

// Steers the player along a course's route the way a player's thumbs would: it writes the
// virtual left stick (relative to the character's camera), holds it to the edge to sprint
// and taps the on-screen jump button. It reads only what a player sees: where the
// character stands, whether it is on the ground, and where the blocks are.
class CoursePilot : public Pilot {
  public:
    CoursePilot(std::shared_ptr<const CourseDef> def, std::vector<engine::scene::ObjectHandle> moving);

    void Drive(const engine::kit::Character& character, engine::input::Input& input, float dt) override;
    // Picks the route up again at the leg after the target nearest the character.
    void Resync(const glm::vec3& feet) override;

    bool done() const { return index_ >= def_->route.size(); }
    // No progress on one leg of the route for too long.
    bool stuck() const override { return stuck_; }
    std::size_t stepIndex() const override { return index_; }

    static constexpr float kStepTimeout = 15.0f;  // seconds on one leg

  private:
    enum class Phase { Approach, Air, Settle };
    void Next();
    glm::vec3 MovingTop(int index, double ahead) const;
    bool GroundAhead(const glm::vec3& feet, const glm::vec3& dir) const;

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
