#pragma once
#include "content/courses/course_def.h"
#include "tools/coursegen/course_design.h"

namespace tools::coursegen {

// Reach of the player's jumps, in units from take-off to landing point, for the course
// layouts. Kept a little inside what the character can do, so no jump needs perfection.
struct Envelope {
    float walkFlat = 2.7f;    // walking jump, landing level
    float sprintFlat = 3.7f;  // sprint jump, landing level
    float walkUp = 1.9f;      // walking jump onto a block one higher
    float sprintUp = 2.6f;
    float dropBonus = 0.6f;   // extra reach per block of drop
};

// Lays out a course from its design, deterministically (same design, same course).
content::courses::CourseDef Generate(const CourseDesign& design, const Envelope& envelope = {});

}  // namespace tools::coursegen
