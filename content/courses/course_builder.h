#pragma once
#include <memory>

#include "content/courses/course_def.h"

namespace engine::scene {
class Object;
}

namespace content::courses {

// Builds a course in the active scene (inside a World::BuildScope) and returns its root,
// named after the course: static blocks with their bodies, moving scenery, the items,
// the start point and the sky.
engine::scene::Object* BuildCourse(std::shared_ptr<const CourseDef> def);

}  // namespace content::courses
