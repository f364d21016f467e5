/*
 * Checks how UI shapes are grouped into few draws without changing what covers what. Order takes
 * the items in painting order and gives back a list of item indices plus runs of one kind over
 * that list, which Drawn turns into short text. The first test compares that text with orders
 * written out by hand; the second feeds a series of frames to one lasting UiLayers and expects the
 * same text as from a new one each time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ui_layers.h"

namespace {

using engine::render::UiItem;
using engine::render::UiLayers;

// A shape by its rectangle and kind: 's' a sprite, 't' text.
UiItem Shape(char kind, float x0, float y0, float x1, float y1) {
    UiItem item;
    item.min = {x0, y0};
    item.max = {x1, y1};
    item.text = kind == 't';
    return item;
}

// The drawing order as text: the runs' kinds and, inside each, the shapes' indices; by
// fresh layers, or by `remembering` ones that keep the items they ordered last.
std::string Drawn(const std::vector<UiItem>& items, UiLayers* remembering = nullptr) {
    UiLayers fresh;
    std::vector<std::uint32_t> order;
    std::vector<UiLayers::Run> runs;
    (remembering ? *remembering : fresh).Order(items, order, runs);
    std::string out;
    for (const UiLayers::Run& run : runs) {
        out += run.text ? "t[" : "s[";
        // A run's range counts places in the order list, not in the items. Order {0, 2, 4, 1, 3,
        // 5} with a sprite run of 3 and a text run of 3 reads "s[0 2 4]t[1 3 5]".
        for (std::uint32_t k = run.first; k < run.first + run.count; ++k)
            out += std::to_string(order[k]) + (k + 1 < run.first + run.count ? " " : "");
        out += "]";
    }
    return out;
}

TEST(UiLayersTest, ShapesMoveAheadOnlyPastShapesTheyDoNotCover) {
    struct Case {
        const char* name;
        std::vector<UiItem> items;
        const char* drawn;
    };
    // In the panel case sprite 2 covers label 1, so it cannot join sprite 0 and needs a run of its
    // own, and label 3 must follow it. In the edge case the shapes meet at x = 10 and x = 20
    // without overlapping, so sprite 2 may pass the text.
    const Case cases[] = {
        {"three buttons with their labels take two draws",
         {Shape('s', 0, 0, 100, 40), Shape('t', 10, 10, 90, 30), Shape('s', 0, 50, 100, 90),
          Shape('t', 10, 60, 90, 80), Shape('s', 0, 100, 100, 140), Shape('t', 10, 110, 90, 130)},
         "s[0 2 4]t[1 3 5]"},
        {"a panel over a label stays over it",
         {Shape('s', 0, 0, 100, 40), Shape('t', 10, 10, 90, 30), Shape('s', 0, 0, 200, 200),
          Shape('t', 150, 150, 190, 190)},
         "s[0]t[1]s[2]t[3]"},
        {"overlapping shapes of one kind keep their order in one draw",
         {Shape('s', 0, 0, 50, 50), Shape('s', 25, 25, 75, 75), Shape('s', 40, 40, 90, 90)},
         "s[0 1 2]"},
        {"text first opens a text layer, a sprite beside it joins the first sprite layer",
         {Shape('t', 0, 0, 10, 10), Shape('s', 20, 0, 30, 10), Shape('s', 5, 5, 15, 15)},
         "s[1]t[0]s[2]"},
        {"shapes that only share an edge are apart",
         {Shape('s', 0, 0, 10, 10), Shape('t', 10, 0, 20, 10), Shape('s', 20, 0, 30, 10)},
         "s[0 2]t[1]"},
        {"nothing to draw", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Drawn(c.items), c.drawn) << c.name;
}

// Layers that remember their last order give, frame after frame, the order fresh ones give.
TEST(UiLayersTest, ARememberedOrderIsTheOrderWorkedOutAfresh) {
    const UiItem button = Shape('s', 0, 0, 100, 40), label = Shape('t', 10, 10, 90, 30);
    const UiItem panel = Shape('s', 0, 0, 200, 200), badge = Shape('t', 150, 150, 190, 190);
    const std::vector<UiItem> screen = {button, label, panel, badge};
    std::vector<UiItem> many;
    // Each shape is 15 wide and starts 10 after the last, so it overlaps its neighbours by 5 but
    // not the shape two places on. With the kinds alternating, none can move ahead.
    for (int i = 0; i < 40; ++i) many.push_back(Shape(i % 2 ? 't' : 's', i * 10.0f, 0, i * 10.0f + 15, 10));
    std::vector<UiItem> manyShifted = many;
    // All shapes move by the same 8, so their overlaps with each other stay as they were while
    // every rectangle differs from the frame before.
    for (UiItem& item : manyShifted) item.min.x += 8, item.max.x += 8;
    // The sequence matters, since each frame is ordered by layers that remember the one before it.
    // Moving the badge to 140 leaves it on the panel, which ends at 200; at 240 it is clear of the
    // panel and no longer has to follow it.
    const std::vector<std::pair<const char*, std::vector<UiItem>>> frames = {
        {"first", screen},
        {"the same again", screen},
        {"the badge moved within the panel", {button, label, panel, Shape('t', 140, 140, 180, 180)}},
        {"the badge moved off the panel", {button, label, panel, Shape('t', 240, 240, 280, 280)}},
        {"the panel moved off the button", {button, label, Shape('s', 300, 0, 500, 200), badge}},
        {"the button and its label moved under the panel",
         {Shape('s', 320, 0, 420, 40), Shape('t', 330, 10, 410, 30), Shape('s', 300, 0, 500, 200), badge}},
        {"an element added", {button, label, panel, badge, Shape('s', 10, 10, 20, 20)}},
        {"one removed", {button, panel, badge, Shape('s', 10, 10, 20, 20)}},
        {"a sprite became text", {button, Shape('t', 0, 0, 200, 200), badge, Shape('s', 10, 10, 20, 20)}},
        {"shown in another order", {panel, badge, button, label}},
        {"nothing", {}},
        {"many", many},
        {"many moved, a few onto each other", manyShifted},
        {"many moved back", many},
    };
    // Declared outside the loop so that its memory lasts from frame to frame; the expected side
    // gets new layers on every call.
    UiLayers remembering;
    for (const auto& [name, items] : frames) EXPECT_EQ(Drawn(items, &remembering), Drawn(items)) << name;
}

}  // namespace
