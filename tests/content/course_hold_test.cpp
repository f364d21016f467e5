#include <map>
#include <string>

#include <gtest/gtest.h>

#include "content/courses/course_templates.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "tests/support/engine_fixture.h"

namespace {

class CourseHoldTest : public testing_support::EngineTest {};

struct Pose {
    glm::vec3 position;
    glm::quat rotation;
};

void Collect(const engine::scene::Transform& t, const std::string& path, std::map<std::string, Pose>& out) {
    out[path] = {t.position(), t.rotation()};
    int i = 0;
    for (const engine::scene::Transform* child : t.children())
        Collect(*child, path + "/" + std::to_string(i++) + child->object().name(), out);
}

// Courses with turntables, rotating and sliding blocks, and the boss's spinning core: while the
// game is held (the pause popup) nothing of them moves, and the first frame after it moves them
// by one frame's worth, not by the held time's.
TEST_F(CourseHoldTest, EveryMovingPartOfACourseHoldsWithThePause) {
    ASSERT_TRUE(content::courses::RegisterCourseTemplates(ZARN_COURSE_DIR).empty());
    for (const char* name : {"Level_43", "Level_44", "Level_51", "Level_ElderDragon"}) {
        SCOPED_TRACE(name);
        engine::scene::Object* course = nullptr;
        {
            engine::scene::World::BuildScope scope(world());
            course = engine::scene::Templates::Instantiate(name);
        }
        ASSERT_NE(course, nullptr);
        Run(1.0);
        std::map<std::string, Pose> before, held, after;
        Collect(course->transform(), name, before);
        engine().clock().SetHeld(true);
        Frames(30);
        Collect(course->transform(), name, held);
        int moving = 0;
        for (const auto& [path, pose] : before) {
            const Pose& h = held.at(path);
            EXPECT_EQ(h.position, pose.position) << path;
            EXPECT_EQ(h.rotation, pose.rotation) << path;
        }
        engine().clock().SetHeld(false);
        Frames(1);
        Collect(course->transform(), name, after);
        for (const auto& [path, pose] : held) {
            const Pose& a = after.at(path);
            // A frame turns a turntable by its few degrees; the held 30 frames would be 30 times that.
            const float turned = glm::degrees(glm::angle(a.rotation * glm::inverse(pose.rotation)));
            EXPECT_LT(std::min(turned, 360.0f - turned), 12.0f) << path;
            EXPECT_LT(glm::distance(a.position, pose.position), 0.5f) << path;
            if (turned > 0.01f || a.position != pose.position) ++moving;
        }
        // The boss's parts wait for the player, who is not here.
        if (std::string(name) != "Level_ElderDragon") {
            EXPECT_GT(moving, 0) << "the course has parts that move";
        }
        world().Destroy(course);
        Frames(1);
    }
}

}  // namespace
