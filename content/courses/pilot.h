#pragma once
#include <cstddef>
#include <memory>

#include <glm/glm.hpp>

namespace engine::input {
class Input;
}
namespace engine::kit {
class Character;
}

namespace content::courses {

class CourseInfo;

// Something that plays a course the way a player's thumbs would, one frame at a time, by
// writing the virtual sticks and tapping the on-screen jump button.
class Pilot {
  public:
    virtual ~Pilot() = default;
    // One frame of steering, before the frame's physics steps.
    virtual void Drive(const engine::kit::Character& character, engine::input::Input& input, float dt) = 0;
    // Picks the course up again from where the character stands (after a rebirth).
    virtual void Resync(const glm::vec3& feet) = 0;
    // No progress for too long.
    virtual bool stuck() const = 0;
    // Where it is in its plan, for traces.
    virtual std::size_t stepIndex() const = 0;
};

// The pilot for the course `info` carries: a fight pilot for fight courses, the route
// follower for the others.
std::unique_ptr<Pilot> MakePilot(const CourseInfo& info);

// Writes the left stick to walk along `dir` (flat, any length) at `magnitude` (at the edge it
// sprints), read relative to the character's camera as a thumb on the screen is; with a
// camera, the right stick turns it towards where the character runs.
void SteerStick(const engine::kit::Character& character, engine::input::Input& input, glm::vec3 dir,
                float magnitude);

}  // namespace content::courses
