#pragma once
#include <string_view>

namespace engine::scene {
class World;
}

namespace content::scenes {

// The movement test course with the player on it; `zarn --test-course` opens it.
inline constexpr std::string_view kTestCourseScene = "TestCourse";
void BuildTestCourseScene(engine::scene::World& world);

}  // namespace content::scenes
