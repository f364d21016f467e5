/*
 * Checks that a frustum taken from a camera's matrices keeps the boxes in view and rejects the
 * others, and that a box measures its distance to a point. One table of boxes is run twice, before
 * and after a half turn of the camera, and each row holds the answer for both directions. The
 * frustum is built again after the turn, from the camera's new view matrix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::render::Aabb;
using engine::render::Camera;
using engine::render::Frustum;

class FrustumTest : public testing_support::EngineTest {};

// A camera at the origin with a 60 degree view and a far plane at 100, looking along +Z, then
// turned round to look along -Z: at 10 ahead the view reaches about 5.8 up and 10.3 sideways.
TEST_F(FrustumTest, BoxesAgainstACameraAndItsTurn) {
    auto* o = world().CreateObject("cam");
    auto* cam = o->AddBehaviour<Camera>();
    cam->farPlane = 100.0f;
    const float aspect = 16.0f / 9.0f;
    struct Case {
        const char* name;
        Aabb box;
        bool seen, seenTurned;
    };
    // The wall starts 12 to the side, where the view arrives 12 / (tan 30 * 16 / 9) = 11.7 ahead;
    // it runs 50 both ways, so it is seen in both directions.
    const Case cases[] = {
        {"ahead", {{-1, -1, 9}, {1, 1, 11}}, true, false},
        {"behind", {{-1, -1, -11}, {1, 1, -9}}, false, true},
        {"around the eye", {{-1, -1, -1}, {1, 1, 1}}, true, true},
        {"across the near plane", {{-0.1f, -0.1f, -0.5f}, {0.1f, 0.1f, 0.15f}}, true, true},
        {"short of the near plane", {{-0.01f, -0.01f, 0.01f}, {0.01f, 0.01f, 0.05f}}, false, false},
        {"across the far plane", {{-1, -1, 99}, {1, 1, 103}}, true, false},
        {"past the far plane", {{-1, -1, 101}, {1, 1, 103}}, false, false},
        {"right of the view", {{30, -1, 9}, {32, 1, 11}}, false, false},
        {"left of the view", {{-32, -1, 9}, {-30, 1, 11}}, false, false},
        {"reaching in from the side", {{10, -1, 9}, {32, 1, 11}}, true, false},
        {"above the view", {{-1, 8, 9}, {1, 10, 11}}, false, false},
        {"below the view", {{-1, -10, 9}, {1, -8, 11}}, false, false},
        {"a floor under the camera", {{-100, -3, -100}, {100, -2, 100}}, true, true},
        {"a wall beside the camera", {{12, -5, -50}, {13, 5, 50}}, true, true},
    };
    for (int turned = 0; turned < 2; ++turned) {
        o->transform().LookAt(turned ? glm::vec3(0, 0, -1) : glm::vec3(0, 0, 1));
        const Frustum f = Frustum::FromViewProjection(cam->Projection(aspect) * cam->View());
        for (const Case& c : cases)
            EXPECT_EQ(f.Intersects(c.box), turned ? c.seenTurned : c.seen)
                << c.name << (turned ? " (turned)" : "");
    }
    // A broken matrix hides nothing: a wrong cull would lose blocks, drawing all loses nothing.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The box used here is the one behind the unturned camera, which a working frustum rejects, so
    // a true result shows the fallback at work.
    for (const glm::mat4& broken : {glm::mat4(0.0f), glm::mat4(nan)})
        EXPECT_TRUE(Frustum::FromViewProjection(broken).Intersects(cases[1].box));
}

TEST(Aabb, DistanceToTheNearestPoint) {
    const Aabb box{{0, 0, 0}, {2, 2, 2}};
    // A coordinate within the box's range adds nothing: (5, 6, 1) is 3 past in x and 4 past in y,
    // giving sqrt(9 + 16) = 5.
    const std::pair<glm::vec3, float> cases[] = {
        {{1, 1, 1}, 0.0f}, {{2, 1, 1}, 0.0f}, {{5, 1, 1}, 3.0f}, {{1, -4, 1}, 4.0f}, {{5, 6, 1}, 5.0f},
    };
    for (const auto& [point, distance] : cases) EXPECT_FLOAT_EQ(box.DistanceTo(point), distance);
}

}  // namespace
