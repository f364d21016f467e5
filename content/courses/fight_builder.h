#pragma once
#include "content/courses/course_def.h"

namespace engine::scene {
class Object;
}

namespace content::courses {

// The fight items of a course under its root: the navigation surface, the TNT blocks, the
// hidden safe zone, the chasing enemies and the LevelFight controller that ties them to
// `start` (the course's start point).
void BuildFight(engine::scene::Object* root, const CourseDef& def, engine::scene::Object* start);
// Standing creatures, in any course.
void BuildCreatures(engine::scene::Object* root, const CourseDef& def);

}  // namespace content::courses
