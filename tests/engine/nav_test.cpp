#include <gtest/gtest.h>

#include <variant>

#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"

namespace {

using engine::nav::NavBox;
using engine::nav::NavCrowd;
using engine::nav::NavGeometry;
using engine::nav::NavMesh;
using engine::nav::NavMeshPtr;

// A failed build is recorded with its reason but does not stop the test, so callers must assert
// the result before using it.
NavMeshPtr Build(const NavGeometry& g) {
    auto built = NavMesh::Build(g);
    if (auto* why = std::get_if<std::string>(&built)) ADD_FAILURE() << *why;
    return std::holds_alternative<std::shared_ptr<NavMesh>>(built) ? std::get<std::shared_ptr<NavMesh>>(built)
                                                                   : nullptr;
}

// Two 6x6 islands 4 blocks apart (tops at y = 1), optionally joined by a 2-wide bridge.
NavGeometry Islands(bool bridge) {
    NavGeometry g;
    g.solids.push_back({{0, 0, 0}, {6, 1, 6}});
    g.solids.push_back({{10, 0, 0}, {16, 1, 6}});
    // The bridge's top is also at y = 1, so crossing needs no climb and only the gap decides the
    // outcome.
    if (bridge) g.solids.push_back({{6, 0.5f, 2}, {10, 1, 4}});
    return g;
}

// Sums the straight pieces between points; an empty path or a single point gives 0.
float Length(const std::vector<glm::vec3>& path) {
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
    return total;
}

TEST(NavMesh, BridgesJoinIslandsAndGapsSplitThem) {
    NavMeshPtr joined = Build(Islands(true));
    NavMeshPtr apart = Build(Islands(false));
    ASSERT_TRUE(joined && apart);
    const glm::vec3 a(3, 1, 3), b(13, 1, 3);
    const auto path = joined->FindPath(a, b);
    ASSERT_GE(path.size(), 2u);
    EXPECT_NEAR(path.back().x, 13.0f, 0.3f);
    EXPECT_NEAR(path.back().y, 1.0f, 0.2f);  // on the tops, not under them
    EXPECT_TRUE(apart->FindPath(a, b).empty());
    EXPECT_TRUE(apart->Nearest(a).has_value());
    // The middle of the gap is 2 blocks from either island, beyond the default search distance.
    EXPECT_FALSE(apart->Nearest({8, 1, 3}).has_value());  // over the gap
}

TEST(NavMesh, WallsAreWalkedAroundAndBlockedBoxesCutTheMesh) {
    NavGeometry g;
    g.solids.push_back({{0, 0, 0}, {12, 1, 12}});
    g.solids.push_back({{5, 1, 0}, {7, 4, 9}});  // a wall with a way round at z > 9
    NavMeshPtr mesh = Build(g);
    ASSERT_TRUE(mesh);
    const auto path = mesh->FindPath({2, 1, 2}, {10, 1, 2});
    ASSERT_GE(path.size(), 3u);
    // Even hugging the wall's corners, the way is about 7.6 + 2 + 7.6 = 17.2 blocks, so a shorter
    // path must have cut through.
    EXPECT_GT(Length(path), 16.0f);                            // up past the wall's end and back (8 straight)
    // The wall is 2 thick, so the nearest open floor is at least 1 block away and a reach of 0.4
    // must find nothing.
    EXPECT_FALSE(mesh->Nearest({6, 1, 4}, 0.4f).has_value());  // the wall's foot is not floor

    // The box spans the full width and straddles the floor's top at y = 1. It closes the only
    // opening, so no path may remain.
    g.blocked.push_back({{0, 0.5f, 9}, {12, 1.5f, 12}});  // lava across the way round
    NavMeshPtr cut = Build(g);
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->FindPath({2, 1, 2}, {10, 1, 2}).empty());
    EXPECT_FALSE(cut->Nearest({3, 1, 10.5f}).has_value());
}

TEST(NavMesh, StepsWithinTheClimbAreWalkedHigherOnesAreNot) {
    NavGeometry g;
    g.solids.push_back({{0, 0, 0}, {6, 1, 4}});
    // The tops are 1.25, 1.5, 1.75 and 2, a rise of 0.25 each, and the last is level with the
    // upper floor. The cliff below makes the same total rise of 1 in a single step.
    for (int i = 0; i < 4; ++i) g.solids.push_back({{6.0f + i, 0, 0}, {7.0f + i, 1.25f + 0.25f * i, 4}});
    g.solids.push_back({{10, 0, 0}, {16, 2, 4}});
    NavMeshPtr stairs = Build(g);
    ASSERT_TRUE(stairs);
    EXPECT_FALSE(stairs->FindPath({2, 1, 2}, {13, 2, 2}).empty());

    NavGeometry cliff;
    cliff.solids.push_back({{0, 0, 0}, {6, 1, 4}});
    cliff.solids.push_back({{6, 0, 0}, {12, 2, 4}});
    NavMeshPtr mesh = Build(cliff);
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->FindPath({2, 1, 2}, {9, 2, 2}).empty());
}

TEST(NavMesh, BuildErrorsSayWhy) {
    struct Case {
        NavGeometry geometry;
        std::string reason;
    };
    NavGeometry empty, flat, tooLow;
    flat.solids.push_back({{0, 0, 0}, {4, 0, 4}});
    tooLow.solids.push_back({{0, 0, 0}, {0.5f, 1, 8}});  // a strip narrower than the agent
    // The three inputs fail for different reasons: no boxes at all, a box without height, and a
    // real box that leaves no room to stand.
    const Case cases[] = {{empty, "no geometry"}, {flat, "no volume"}, {tooLow, "nothing is walkable"}};
    for (const Case& c : cases) {
        auto built = NavMesh::Build(c.geometry);
        ASSERT_TRUE(std::holds_alternative<std::string>(built)) << c.reason;
        EXPECT_NE(std::get<std::string>(built).find(c.reason), std::string::npos)
            << std::get<std::string>(built);
    }
}

// One update is a 60th of a second, so the loops below count seconds times 60.
constexpr float kDt = 1.0f / 60.0f;

TEST(NavCrowd, AgentsReachTheirDestinationKeepApartAndStopWhenTold) {
    NavMeshPtr mesh = Build(Islands(true));
    ASSERT_TRUE(mesh);
    NavCrowd crowd(mesh);
    engine::nav::AgentSettings s;
    s.speed = 3.0f;
    const int a = crowd.Add({2, 1, 2}, s), b = crowd.Add({2, 1, 4}, s), c = crowd.Add({4, 1, 3}, s);
    ASSERT_TRUE(a >= 0 && b >= 0 && c >= 0);
    EXPECT_EQ(crowd.Add({8, 1, 0.2f}, s), -1);  // off the mesh
    const glm::vec3 goal(13, 1, 3);
    for (int id : {a, b}) EXPECT_TRUE(crowd.SetDestination(id, goal));
    crowd.SetStopped(c, true);
    crowd.SetDestination(c, goal);
    const glm::vec3 cStart = crowd.position(c);
    // They squeeze past the stopped one into the bridge one after the other, which takes them
    // a few seconds of give and take.
    for (int i = 0; i < 60 * 12; ++i) crowd.Update(kDt);
    // Both arrived near the goal over the bridge, not on top of each other.
    for (int id : {a, b}) EXPECT_LT(glm::length(crowd.position(id) - goal), 2.0f);
    EXPECT_GT(glm::length(crowd.position(a) - crowd.position(b)), 0.6f);
    EXPECT_LT(glm::length(crowd.position(c) - cStart), 0.1f);

    // Going on again, it walks at its speed: 10 blocks take over 3 seconds at 3 per second.
    crowd.SetStopped(c, false);
    for (int i = 0; i < 60 * 3 - 10; ++i) crowd.Update(kDt);
    EXPECT_GT(glm::length(crowd.position(c) - goal), 1.0f);
    crowd.SetSpeed(c, 0.0f);
    const glm::vec3 held = crowd.position(c);
    for (int i = 0; i < 60; ++i) crowd.Update(kDt);
    EXPECT_LT(glm::length(crowd.position(c) - held), 0.3f);  // only its last momentum
    crowd.Remove(a);
    EXPECT_FALSE(crowd.active(a));
    EXPECT_EQ(crowd.count(), 2);
}

}  // namespace
