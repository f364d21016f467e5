#pragma once
#include "content/courses/course_def.h"
#include "engine/kit/movement_envelope.h"
#include "tools/coursegen/course_design.h"

namespace tools::coursegen {

// Reach of the player's jumps, in units from take-off to landing point, for the course
// layouts, derived from the kit's movement envelope with margins so no jump needs
// perfection. Flat: a walking jump flies 4.3 u/s x 0.632 s = 2.72 units, a sprinting one
// 5.6 x 0.632 = 3.54; we ask for 85% of that. One block up the flight ends at 0.457 s
// (1.97 / 2.56 units) and the feet must clear the edge first, so 80%. Each block of drop
// adds at least 0.11 s of flight (0.47 / 0.6 units); we count 0.35.
struct Envelope {
    float walkFlat = 0.85f * engine::kit::envelope::kWalkSpeed * engine::kit::envelope::kAirTime;
    float sprintFlat = 0.85f * engine::kit::envelope::kSprintSpeed * engine::kit::envelope::kAirTime;
    float walkUp = 0.8f * engine::kit::envelope::kWalkSpeed * 0.457f;
    float sprintUp = 0.8f * engine::kit::envelope::kSprintSpeed * 0.457f;
    float dropBonus = 0.35f;
};

// Lays out a course from its design, deterministically (same design, same course).
content::courses::CourseDef Generate(const CourseDesign& design, const Envelope& envelope = {});

}  // namespace tools::coursegen
