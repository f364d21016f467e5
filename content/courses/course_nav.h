#pragma once
#include <string>
#include <variant>
#include <vector>

#include "content/courses/course_def.h"
#include "engine/nav/nav_mesh.h"

namespace content::courses {

// The ground a course's enemies walk: its static blocks, with death areas cut out. Moving,
// rotating and turning blocks carry no mesh: enemies stay on what holds still.
engine::nav::NavGeometry CourseNavGeometry(const CourseDef& course);
// Enemies are the player's size and step what the player steps.
engine::nav::NavBuildSettings CourseNavSettings();
std::variant<engine::nav::NavMeshPtr, std::string> BuildCourseNav(const CourseDef& course);

// How far an item may sit from the walkable ground and still count as on it: the mesh keeps
// the agent's radius off walls and edges, and a body reaches an item from there.
inline constexpr float kOnMeshReach = 0.9f;

// Whether a fight course can be played and won on its mesh: the mesh builds; every TNT block,
// the safe zone and every enemy stand on it; every TNT block can be walked to from the start
// and every enemy can walk into the safe zone. Problems read "SOURCE: FIELD: REASON".
std::vector<std::string> CheckFightNav(const CourseDef& course, const std::string& source);

}  // namespace content::courses
