#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/frame_stats.h"
#include "tests/support/engine_fixture.h"

namespace {

class CameraTest : public testing_support::EngineTest {};

TEST_F(CameraTest, ScreenRaysAndScreenPointsAgree) {
    auto* o = world().CreateObject("cam");
    o->transform().SetPosition({3, 4, -5});
    o->transform().LookAt({0, 1, 6});
    auto* cam = o->AddBehaviour<engine::render::Camera>();
    const glm::vec2 viewport(1280, 720);

    const auto centre = cam->ScreenPointToRay(viewport * 0.5f, viewport);
    EXPECT_NEAR(glm::dot(centre.direction, o->transform().forward()), 1.0f, 1e-4f);

    for (const glm::vec3 world : {glm::vec3(0, 1, 6), glm::vec3(2, 0, 3), glm::vec3(-4, 5, 10)}) {
        const glm::vec3 screen = cam->WorldToScreenPoint(world, viewport);
        // A positive depth means the point is in front of the camera. The cross product below
        // cannot tell this, being zero for opposite directions too.
        EXPECT_GT(screen.z, 0.0f);
        const auto ray = cam->ScreenPointToRay(glm::vec2(screen), viewport);
        // The point lies on the ray through its own pixel.
        const glm::vec3 to = world - ray.origin;
        // The cross product of two unit vectors has the length of the sine of their angle, so near
        // zero means they are parallel.
        EXPECT_NEAR(glm::length(glm::cross(glm::normalize(to), ray.direction)), 0.0f, 1e-3f);
    }
    // Right of the screen is the camera's right, top is up.
    const auto right = cam->ScreenPointToRay({1280, 360}, viewport);
    // Pixel y grows downwards, so y 0 is the top edge.
    const auto top = cam->ScreenPointToRay({640, 0}, viewport);
    EXPECT_GT(glm::dot(right.direction, o->transform().right()), 0.3f);
    EXPECT_GT(glm::dot(top.direction, o->transform().up()), 0.3f);
}

// A camera framed for 16:9 keeps its horizontal view on a squarer screen: a point at the
// side of a 16:9 frame stays at the side of a 4:3 one (not cut off), and wider screens keep
// the vertical view as authored.
TEST_F(CameraTest, ASquarerScreenSeesTheSameWidthWhenTheCameraAsksForIt) {
    auto* o = world().CreateObject("cam");
    auto* cam = o->AddBehaviour<engine::render::Camera>();
    cam->fieldOfView = 45.0f;
    const glm::vec3 side = cam->ScreenPointToRay({1280.0f, 360.0f}, {1280.0f, 720.0f}).At(10.0f);
    const auto across = [&](glm::vec2 viewport) {
        return cam->WorldToScreenPoint(side, viewport).x / viewport.x;
    };
    EXPECT_GT(across({2048.0f, 1536.0f}), 1.1f) << "without it, 4:3 cuts the side off";
    cam->widestAspect = 16.0f / 9.0f;
    EXPECT_NEAR(across({2048.0f, 1536.0f}), 1.0f, 1e-3f);
    EXPECT_NEAR(across({1280.0f, 720.0f}), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(cam->VerticalFieldOfView(2400.0f / 1080.0f), 45.0f);
    EXPECT_GT(cam->VerticalFieldOfView(4.0f / 3.0f), 55.0f);
}

// A cut-scene camera of a higher depth takes the view while it is active, then gives it back.
TEST_F(CameraTest, TheActiveCameraOfTheHighestDepthIsTheView) {
    using engine::render::Camera;
    EXPECT_EQ(Camera::Viewing(world()), nullptr);
    auto* player = world().CreateObject("player")->AddBehaviour<Camera>();
    auto* other = world().CreateObject("other")->AddBehaviour<Camera>();
    EXPECT_EQ(Camera::Viewing(world()), player) << "the first among equals";
    engine::scene::Object* cut = world().CreateObject("cut");
    cut->AddBehaviour<Camera>()->depth = 10;
    cut->SetActive(false);
    // Depth 10 would win, but an inactive camera is passed over.
    EXPECT_EQ(Camera::Viewing(world()), player);
    cut->SetActive(true);
    EXPECT_EQ(Camera::Viewing(world()), cut->GetBehaviour<Camera>());
    cut->SetActive(false);
    player->object().SetActive(false);
    // With both the cut-scene camera and the first one inactive, the remaining camera takes over.
    EXPECT_EQ(Camera::Viewing(world()), other);
}

TEST(FrameStats, PercentilesAndReport) {
    engine::render::FrameStatsRecorder r;
    // With no frames recorded the answer is 0.
    EXPECT_EQ(r.Percentile(50), 0.0);
    for (int i = 1; i <= 100; ++i) r.Add(static_cast<double>(i), {10, 1000});
    // Percentiles interpolate between sorted samples at rank p/100 * (n - 1). For 50 that is 49.5,
    // halfway between 50 and 51; for 99 it is 98.01, giving 99.01.
    EXPECT_NEAR(r.Percentile(50), 50.5, 1e-9);
    EXPECT_NEAR(r.Percentile(99), 99.01, 1e-9);
    EXPECT_EQ(r.Percentile(100), 100.0);
    const std::string report = r.Report();
    EXPECT_NE(report.find("frames 100"), std::string::npos);
    EXPECT_NE(report.find("draw calls 10.0"), std::string::npos);
}

}  // namespace
