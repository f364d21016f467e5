#pragma once
#include <memory>
#include <vector>

#include "content/courses/course_def.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace content::courses {

// Carried by the root of a built course: the definition it was built from (the route for
// the course bot, the fight and boss items for those modes) and its moving blocks, in the
// file's order.
class CourseInfo : public engine::scene::Behaviour {
  public:
    std::shared_ptr<const CourseDef> def;
    std::vector<engine::scene::ObjectHandle> moving;
};

}  // namespace content::courses
