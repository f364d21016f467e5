/*
 * Turns a course definition into a navigation mesh and uses that mesh to test whether a fight can
 * be played. Boxes and agent settings feed one build, and its result is either the mesh or a
 * reason in text. The fight check snaps the start, the TNT, the safe zone and the enemies to the
 * mesh, then asks for paths between them. It gathers problems as it goes and stops early only
 * without a fight or a mesh.
 */
#include "content/courses/course_nav.h"

#include <cstdio>

#include "engine/kit/movement_envelope.h"

namespace content::courses {

engine::nav::NavGeometry CourseNavGeometry(const CourseDef& c) {
    // Both lists take boxes as two opposite corners, so position and size are added: a block at
    // (2, 0, 4) sized (3, 1, 2) runs to (5, 1, 6).
    engine::nav::NavGeometry g;
    g.solids.reserve(c.blocks.size());
    for (const Block& b : c.blocks) g.solids.push_back({b.at, b.at + b.size});
    for (const DeathArea& d : c.deathAreas) g.blocked.push_back({d.at, d.at + d.size});
    return g;
}

engine::nav::NavBuildSettings CourseNavSettings() {
    namespace envelope = engine::kit::envelope;
    engine::nav::NavBuildSettings s;
    s.agent.radius = envelope::kRadius;
    s.agent.height = envelope::kHeight;
    s.agent.climb = envelope::kStepOffset;
    s.agent.maxSlopeDegrees = envelope::kSlopeLimitDegrees;
    return s;
}

std::variant<engine::nav::NavMeshPtr, std::string> BuildCourseNav(const CourseDef& c) {
    auto built = engine::nav::NavMesh::Build(CourseNavGeometry(c), CourseNavSettings());
    if (auto* why = std::get_if<std::string>(&built)) return *why;
    return engine::nav::NavMeshPtr(std::get<std::shared_ptr<engine::nav::NavMesh>>(built));
}

namespace {

std::string Blocks(float d) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(d));
    return text;
}

}  // namespace

std::vector<std::string> CheckFightNav(const CourseDef& c, const std::string& source) {
    std::vector<std::string> problems;
    if (!c.fight) return problems;
    const Fight& f = *c.fight;
    // Only records the problem, so one run can report several faulty fields.
    auto fail = [&](const std::string& field, const std::string& reason) {
        problems.push_back(source + ": " + field + ": " + reason);
    };
    if (f.tnt.empty()) fail("fight.tnt", "needs at least one TNT block (the safe zone opens with the last)");
    if (f.enemies.empty())
        fail("fight.enemies", "needs at least one enemy (the course is won with the last)");

    auto built = BuildCourseNav(c);
    if (auto* why = std::get_if<std::string>(&built)) {
        fail("fight", "the navigation mesh cannot be built: " + *why);
        return problems;
    }
    const engine::nav::NavMesh& mesh = *std::get<engine::nav::NavMeshPtr>(built);
    const std::string off =
        "off the navigation mesh (no walkable ground within " + Blocks(kOnMeshReach) + " blocks)";

    // Empty when nothing walkable is in reach. The path checks below then skip, so a bad start is
    // reported once and not again for each TNT block.
    const auto start = mesh.Nearest(c.start, kOnMeshReach);
    if (!start) fail("start", off);
    for (std::size_t i = 0; i < f.tnt.size(); ++i) {
        const std::string field = "fight.tnt[" + std::to_string(i) + "]";
        const auto at = mesh.Nearest(f.tnt[i], kOnMeshReach);
        if (!at)
            fail(field, off);
        else if (start && mesh.FindPath(*start, *at).empty())
            fail(field, "cannot be walked to from the start");
    }
    // Centre in x and z only, with y left at the zone's base, near the ground: a zone at (10, 2,
    // 4) sized (6, 3, 8) gives (13, 2, 8).
    const glm::vec3 zone = f.safeZoneAt + glm::vec3(f.safeZoneSize.x * 0.5f, 0.0f, f.safeZoneSize.z * 0.5f);
    const auto zoneOnMesh = mesh.Nearest(zone, kOnMeshReach);
    if (!zoneOnMesh) fail("fight.safeZoneAt", "the safe zone's centre is " + off);
    for (std::size_t i = 0; i < f.enemies.size(); ++i) {
        const std::string field = "fight.enemies[" + std::to_string(i) + "]";
        const auto at = mesh.Nearest(f.enemies[i].at, kOnMeshReach);
        // Paths run from the enemy to the zone, the way it has to walk.
        if (!at)
            fail(field, off);
        else if (zoneOnMesh && mesh.FindPath(*at, *zoneOnMesh).empty())
            fail(field, "cannot walk into the safe zone");
    }
    return problems;
}

}  // namespace content::courses
