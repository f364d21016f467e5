#pragma once
#include "content/courses/course_def.h"

namespace engine::scene {
class Object;
}

namespace content::courses {

// The boss course's items on a built course: the magma fires and their waters, the caged
// egg, the dragon on its perch (gun tip, explosions, death camera) and the course
// controller on the root, with `start` as the player's start point.
void BuildBoss(engine::scene::Object* root, const Boss& boss, engine::scene::Object* start);

// The pooled fireball the dragon shoots.
void RegisterBossTemplates();

}  // namespace content::courses
