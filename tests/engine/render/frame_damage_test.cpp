#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame_damage.h"

namespace {

using engine::render::FrameDamage;
using engine::render::ScreenRect;

constexpr int kWidth = 400, kHeight = 300;

// An item by its pass, what it draws and the pixels it covers.
struct Shape {
    std::size_t pass;
    std::uint64_t digest;
    float x0, y0, x1, y1;
};

// Two frames of shapes measured in pixels; what the second must redraw.
ScreenRect SecondFrame(const std::vector<Shape>& first, const std::vector<Shape>& second,
                       std::uint64_t secondFixed = 1) {
    FrameDamage damage;
    const glm::mat4 pixels = glm::ortho(0.0f, float(kWidth), 0.0f, float(kHeight), -1.0f, 1.0f);
    auto frame = [&](const std::vector<Shape>& shapes, std::uint64_t fixed) {
        damage.Begin(fixed, {kWidth, kHeight}, 2);
        const std::uint32_t space = damage.AddSpace(pixels);
        for (const Shape& s : shapes) damage.Add(s.pass, s.digest, space, {s.x0, s.y0, 0}, {s.x1, s.y1, 0});
        return damage.Finish();
    };
    EXPECT_EQ(frame(first, 1), (ScreenRect{0, 0, kWidth, kHeight})) << "a first frame is drawn whole";
    return frame(second, secondFixed);
}

// `actual` holds `expected` and is no more than a pixel larger on any side (float rounding).
testing::AssertionResult About(const ScreenRect& actual, const ScreenRect& expected) {
    if (expected.empty()
            ? actual.empty()
            : actual.x0 <= expected.x0 && actual.y0 <= expected.y0 && actual.x1 >= expected.x1 &&
                  actual.y1 >= expected.y1 && actual.x0 >= expected.x0 - 1 && actual.y0 >= expected.y0 - 1 &&
                  actual.x1 <= expected.x1 + 1 && actual.y1 <= expected.y1 + 1)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "redrawn " << actual.x0 << "," << actual.y0 << " - " << actual.x1 << "," << actual.y1;
}

// Each expected rectangle is the shapes' pixels grown by the two pixels of margin.
TEST(FrameDamageTest, RedrawsWhatChangedBetweenTwoFrames) {
    const Shape a{0, 1, 10, 10, 20, 20}, b{0, 2, 100, 100, 120, 110}, c{0, 3, 300, 200, 310, 220};
    const Shape aMoved{0, 4, 30, 10, 40, 20}, inPassTwo{1, 5, 200, 50, 210, 60};
    struct Case {
        const char* name;
        std::vector<Shape> first, second;
        ScreenRect redrawn;
    };
    const std::vector<Case> cases = {
        {"nothing changed", {a, b, c}, {a, b, c}, {}},
        {"one moved", {a, b, c}, {aMoved, b, c}, {8, 8, 42, 22}},
        {"one added between two", {a, c}, {a, b, c}, {98, 98, 122, 112}},
        {"the last one gone", {a, b, c}, {a, b}, {298, 198, 312, 222}},
        {"two swapped", {a, b, c}, {b, a, c}, {8, 8, 122, 112}},
        {"a change in each pass", {a, b, inPassTwo}, {aMoved, b}, {8, 8, 212, 62}},
        {"a shape past the frame's edge", {a}, {a, Shape{0, 6, 390, 290, 500, 400}}, {388, 288, 400, 300}},
        // Between two that changed, one that did not is left out, however large.
        {"the first and the last recoloured",
         {a, Shape{0, 8, 100, 250, 380, 290}, c},
         {aMoved, Shape{0, 8, 100, 250, 380, 290}, Shape{0, 7, 300, 200, 310, 220}},
         {8, 8, 312, 222}},
    };
    for (const Case& test : cases)
        EXPECT_TRUE(About(SecondFrame(test.first, test.second), test.redrawn)) << test.name;
}

TEST(FrameDamageTest, AChangeOfTheFixedPartOrRedrawAllRedrawsEverything) {
    const Shape a{0, 1, 10, 10, 20, 20};
    EXPECT_EQ(SecondFrame({a}, {a}, 2), (ScreenRect{0, 0, kWidth, kHeight}));

    FrameDamage damage;
    for (int frame = 0; frame < 3; ++frame) {
        if (frame == 2) damage.RedrawAll();
        damage.Begin(1, {kWidth, kHeight}, 1);
        const ScreenRect redrawn = damage.Finish();
        EXPECT_EQ(redrawn.empty(), frame == 1) << frame;
    }
}

// Under a camera, a box wholly behind the eye draws nothing; one reaching back past the eye is
// bounded by the part in front of it, which still covers the view's centre.
TEST(FrameDamageTest, BoxesBehindTheEyeAreClippedNotWholeScreen) {
    const glm::mat4 camera = glm::perspective(glm::radians(60.0f), float(kWidth) / kHeight, 0.1f, 100.0f) *
                             glm::lookAt(glm::vec3(0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
    auto redrawnFor = [&](glm::vec3 min, glm::vec3 max) {
        FrameDamage damage;
        for (int frame = 0; frame < 2; ++frame) {
            damage.Begin(1, {kWidth, kHeight}, 1);
            const std::uint32_t space = damage.AddSpace(camera);
            if (frame == 1) damage.Add(0, 7, space, min, max);
            const ScreenRect r = damage.Finish();
            if (frame == 1) return r;
        }
        return ScreenRect{};
    };
    EXPECT_TRUE(redrawnFor({-1, -1, 2}, {1, 1, 4}).empty()) << "behind";
    const ScreenRect ahead = redrawnFor({0.5f, 0.5f, -10}, {1, 1, -8});
    EXPECT_GT(ahead.x0, kWidth / 2);
    EXPECT_GT(ahead.y0, kHeight / 2);
    EXPECT_LT(ahead.area(), kWidth * kHeight / 10);
    // From x = 0.5 to 1 at every depth from 10 ahead to 5 behind: the right edge of the view.
    const ScreenRect through = redrawnFor({0.5f, -0.1f, -10}, {1, 0.1f, 5});
    EXPECT_GT(through.x0, kWidth / 2);
    EXPECT_EQ(through.x1, kWidth);
    EXPECT_GT(through.area(), 0);
}

}  // namespace
