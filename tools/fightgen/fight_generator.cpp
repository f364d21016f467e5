/*
 * Turns a fight design into a complete course by random layout and retry. GenerateFight makes a
 * fresh Builder for each attempt, checks the result and stops at the first course without
 * complaints. Build fixes the order: islands, reserved corners, bridges, cover, items, and scenery
 * last. The steps share islands_, which gives bounds and ground heights, and taken_, the list of
 * used ground that cover and items are tested against. All rolls come from one seeded generator,
 * so their order is part of the layout.
 */
#include "tools/fightgen/fight_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "content/courses/course_nav.h"

namespace tools::fightgen {

namespace {

using namespace content::courses;

constexpr float kLevelHeight = 1.5f;  // one level up: six steps of a quarter block
constexpr float kStep = 0.25f;
constexpr int kBridgeWidth = 4;  // room to pass a chaser coming the other way
constexpr int kZone = 4;         // the safe zone is kZone x kZone blocks

// A footprint on the grid of whole blocks: [x0, x1) x [z0, z1).
struct Rect {
    int x0, z0, x1, z1;
    bool Overlaps(const Rect& o, int margin) const {
        // The margin widens this rect on every side, and the strict comparisons let rects touch.
        // With margin 2, a rect ending at x 2 is too near to one starting at 3, but not to one
        // starting at 4.
        return x0 - margin < o.x1 && o.x0 < x1 + margin && z0 - margin < o.z1 && o.z0 < z1 + margin;
    }
    bool Contains(int x, int z) const { return x >= x0 && x < x1 && z >= z0 && z < z1; }
};

struct Island {
    Rect area;
    float top;
};

class Builder {
  public:
    Builder(const FightDesign& d, unsigned seed) : d_(d), rng_(seed) {}
    CourseDef Build();

  private:
    // Both ends are included. A hi below lo is raised to lo, since the distribution needs an
    // ordered range.
    int Roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, std::max(lo, hi))(rng_); }
    bool Chance(float p) { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_) < p; }
    void Box(glm::vec3 at, glm::vec3 size, const std::string& material) {
        c_.blocks.push_back({at, size, material});
    }

    void AddIslands();
    void AddBridge(const Island& a, const Island& b, bool alongX);
    void AddCover(std::size_t island);
    void AddScenery();
    // A free cell on `island` (no cover, no reserved area within `margin`), or false.
    bool FreeCell(std::size_t island, int margin, glm::ivec2& cell);
    glm::vec3 CellFeet(std::size_t island, glm::ivec2 cell) const {
        return {cell.x + 0.5f, islands_[island].top, cell.y + 0.5f};
    }
    void PlaceItems();

    const FightDesign& d_;
    std::mt19937 rng_;
    CourseDef c_;
    std::vector<Island> islands_;
    std::vector<Rect> taken_;  // cover and reserved areas, all islands
};

void Builder::AddIslands() {
    for (const IslandPlan& p : d_.islands) {
        const int half = p.size / 2;
        const int cx = p.gx * kCell, cz = p.gz * kCell;
        Island is{{cx - half, cz - half, cx - half + p.size, cz - half + p.size},
                  1.0f + kLevelHeight * static_cast<float>(p.level)};
        const auto w = static_cast<float>(p.size);
        const glm::vec3 corner(static_cast<float>(is.area.x0), is.top, static_cast<float>(is.area.z0));
        // The walkable layer, the island's body and an underside that tapers to a point.
        Box(corner - glm::vec3(0, 1, 0), {w, 1, w}, d_.top);
        Box(corner - glm::vec3(0, 3, 0), {w, 2, w}, d_.body);
        // Each ring is 1.5 high, sits right under the part above and is inset 2 more blocks per
        // side. Width 12 gives rings of 8 and 4; the third would be 0 wide, so the loop stops.
        for (int ring = 1; ring <= 3; ++ring) {
            const float in = 2.0f * static_cast<float>(ring);
            if (w - 2 * in < 2) break;
            Box(corner + glm::vec3(in, -3.0f - 1.5f * static_cast<float>(ring), in),
                {w - 2 * in, 1.5f, w - 2 * in}, d_.body);
        }
        islands_.push_back(is);
    }
}

// a must be the island on the low side of the axis, since the span runs from its high edge to b's
// low edge; Build orders the pair for this. The deck is a flat part at a's height, one block of
// length per step, then a flat part at b's height.
void Builder::AddBridge(const Island& a, const Island& b, bool alongX) {
    // From a's far edge to b's near edge, centred on the line between their centres.
    const int from = alongX ? a.area.x1 : a.area.z1;
    const int to = alongX ? b.area.x0 : b.area.z0;
    const int mid = alongX ? (a.area.z0 + a.area.z1 + b.area.z0 + b.area.z1) / 4
                           : (a.area.x0 + a.area.x1 + b.area.x0 + b.area.x1) / 4;
    const int side0 = mid - kBridgeWidth / 2;
    const int gap = to - from;
    const int steps = static_cast<int>(std::lround(std::fabs(b.top - a.top) / kStep));
    // The flats share what the steps leave over. A gap of 10 between neighbouring levels has 6
    // steps, so flat is 2 and the last segment gets 10 - 2 - 6 = 2. Equal levels have no steps,
    // and the two flats meet.
    const int flat = std::max(0, (gap - steps) / 2);
    auto segment = [&](int at, int length, float top) {
        if (length <= 0) return;
        const glm::vec3 lo = alongX ? glm::vec3(at, top - 0.5f, side0) : glm::vec3(side0, top - 0.5f, at);
        const glm::vec3 size =
            alongX ? glm::vec3(length, 0.5f, kBridgeWidth) : glm::vec3(kBridgeWidth, 0.5f, length);
        Box(lo, size, d_.bridge);
    };
    segment(from, flat, a.top);
    // Counting from i + 1 puts the first step one rise away from a and the last one level with b,
    // so the flat after it leaves no ledge.
    for (int i = 0; i < steps; ++i)
        segment(from + flat + i, 1,
                a.top + (b.top - a.top) * static_cast<float>(i + 1) / static_cast<float>(steps));
    segment(from + flat + steps, gap - flat - steps, b.top);
    // Coins along the crossing; the landings on both islands stay clear of cover.
    for (int i = 1; i <= 3; ++i) {
        const float t = static_cast<float>(i) / 4.0f;
        const float along = static_cast<float>(from) + t * static_cast<float>(gap);
        const float y = a.top + (b.top - a.top) * t + 0.9f;
        const float across = static_cast<float>(side0) + kBridgeWidth * 0.5f;
        c_.coins.push_back({alongX ? glm::vec3(along, y, across) : glm::vec3(across, y, along), 10});
    }
    // Reserves the four blocks of island next to a bridge end, one block wider than the deck on
    // both sides. dir points inland, and min and max keep the corners in order for either sign.
    auto landing = [&](int edge, int dir) {
        const int lo = std::min(edge, edge + 4 * dir), hi = std::max(edge, edge + 4 * dir);
        taken_.push_back(alongX ? Rect{lo, side0 - 1, hi, side0 + kBridgeWidth + 1}
                                : Rect{side0 - 1, lo, side0 + kBridgeWidth + 1, hi});
    };
    landing(from, -1);
    landing(to, 1);
}

// Rolls a piece, then drops it if it comes too near to taken ground. The 200 tries bound the loop
// on a crowded island, which may end up with fewer than coverPieces.
void Builder::AddCover(std::size_t i) {
    const Island& is = islands_[i];
    for (int placed = 0, tries = 0; placed < d_.coverPieces && tries < 200; ++tries) {
        const int kind = Roll(0, 9);
        int w = 1, d = 1;
        if (kind < 4) {  // a wall, 2 high: enemies walk round, the player too
            (Chance(0.5f) ? w : d) = Roll(3, 5);
        } else if (kind < 6) {  // a pillar
            w = d = Roll(1, 2);
        } else if (kind < 8) {  // crates: one block, the player hops over
            w = Roll(1, 2);
        } else {  // a tree
            w = d = 1;
        }
        // Only the corner of r is used. The range leaves two free blocks along the edges: on an
        // island from 0 to 12, a piece 5 wide starts at 2 to 5 and ends at 10 at most.
        const Rect r{Roll(is.area.x0 + 2, is.area.x1 - 2 - w), Roll(is.area.z0 + 2, is.area.z1 - 2 - d), 0,
                     0};
        const Rect foot{r.x0, r.z0, r.x0 + w, r.z0 + d};
        if (std::any_of(taken_.begin(), taken_.end(), [&](const Rect& t) { return t.Overlaps(foot, 2); }))
            continue;
        taken_.push_back(foot);
        ++placed;
        const glm::vec3 at(static_cast<float>(foot.x0), is.top, static_cast<float>(foot.z0));
        const glm::vec3 size(static_cast<float>(w), 1.0f, static_cast<float>(d));
        if (kind < 4) {
            Box(at, {size.x, 2.0f, size.z}, d_.cover);
        } else if (kind < 6) {
            Box(at, {size.x, 3.0f, size.z}, d_.accent);
            Box(at + glm::vec3(0, 3, 0), {size.x, 0.5f, size.z}, d_.cover);
        } else if (kind < 8) {
            Box(at, size, "wood");
        } else {
            Box(at, {1, 3, 1}, "wood");
            Box(at + glm::vec3(-1, 3, -1), {3, 2, 3}, "leaves");
        }
    }
}

void Builder::AddScenery() {
    // Far islets around the arena for the view; nothing walks there.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Island& is : islands_) {
        lo = glm::min(lo, glm::vec3(is.area.x0, is.top, is.area.z0));
        hi = glm::max(hi, glm::vec3(is.area.x1, is.top, is.area.z1));
    }
    const glm::vec3 centre = (lo + hi) * 0.5f;
    const float radius = glm::length(glm::vec2(hi.x - lo.x, hi.z - lo.z)) * 0.5f + 14.0f;
    for (int k = 0; k < 6; ++k) {
        const float angle = 6.2831853f * (static_cast<float>(k) + 0.3f) / 6.0f;
        const glm::vec3 at = centre + glm::vec3(std::cos(angle) * radius, static_cast<float>(Roll(-4, 6)),
                                                std::sin(angle) * radius);
        const auto s = static_cast<float>(Roll(3, 5));
        Box(glm::floor(at), {s, 1, s}, d_.top);
        Box(glm::floor(at) + glm::vec3(0.5f, -2, 0.5f), {s - 1, 2, s - 1}, d_.body);
        if (Chance(0.6f)) {
            Box(glm::floor(at) + glm::vec3(1, 1, 1), {1, 3, 1}, "wood");
            Box(glm::floor(at) + glm::vec3(0, 4, 0), {3, 2, 3}, "leaves");
        }
    }
    // A slab 14 below the lowest island top, reaching 40 past the bounds on each side, hence the
    // 80 in its size.
    c_.deathAreas.push_back({{lo.x - 40, lo.y - 14, lo.z - 40}, {hi.x - lo.x + 80, 1.0f, hi.z - lo.z + 80}});
}

// Samples up to 200 cells, at least one block in from the edge, and writes cell only on success.
// It does not reserve the cell; a caller that needs it kept must add it to taken_.
bool Builder::FreeCell(std::size_t i, int margin, glm::ivec2& cell) {
    const Island& is = islands_[i];
    for (int tries = 0; tries < 200; ++tries) {
        const glm::ivec2 c(Roll(is.area.x0 + 1, is.area.x1 - 2), Roll(is.area.z0 + 1, is.area.z1 - 2));
        const Rect r{c.x, c.y, c.x + 1, c.y + 1};
        if (std::any_of(taken_.begin(), taken_.end(), [&](const Rect& t) { return t.Overlaps(r, margin); }))
            continue;
        cell = c;
        return true;
    }
    return false;
}

void Builder::PlaceItems() {
    Fight f;
    const Island& home = islands_[0];
    // The start in one corner of the first island, the safe zone in the far one.
    c_.start = {home.area.x0 + 2.5f, home.top, home.area.z0 + 2.5f};
    // The zone ends two blocks from the far edges, one block inside the corner Build reserved, so
    // a free ring stays round it.
    f.safeZoneAt = {static_cast<float>(home.area.x1 - 2 - kZone), home.top,
                    static_cast<float>(home.area.z1 - 2 - kZone)};
    f.safeZoneSize = {kZone, 2.5f, kZone};
    f.attackTime = d_.attackTime;
    f.reach = d_.reach;
    const std::size_t last = islands_.size() - 1;
    // TNT spread over the islands, the far ones first; each far from the others.
    std::vector<glm::vec3> spots;
    for (int n = 0; n < d_.tnt; ++n) {
        // With three islands the order is 2, 1, 0, then 2 again.
        const std::size_t island =
            islands_.size() == 1 ? 0 : (last - static_cast<std::size_t>(n) % islands_.size());
        glm::vec3 best(0.0f);
        float bestScore = -1.0f;
        for (int k = 0; k < 12; ++k) {
            glm::ivec2 cell;
            if (!FreeCell(island, 1, cell)) continue;
            const glm::vec3 p = CellFeet(island, cell);
            float score = glm::length(p - c_.start);
            // A spot is as good as its nearest neighbour. Gaps to other TNT count one and a half
            // times: a block 10 away scores 15, so a start 12 away decides.
            for (const glm::vec3& s : spots) score = std::min(score, 1.5f * glm::length(p - s));
            if (score > bestScore) {
                bestScore = score;
                best = p;
            }
        }
        // Distances are not negative, so -1 is left only when no candidate cell was found; this
        // block is then left out and GenerateFight sees the short count.
        if (bestScore < 0.0f) continue;
        spots.push_back(best);
        const int x = static_cast<int>(best.x), z = static_cast<int>(best.z);
        taken_.push_back({x, z, x + 1, z + 1});
        f.tnt.push_back(best);
    }
    // Enemies wait away from the start: on the other islands, or the far half of the only one.
    for (int n = 0; n < d_.enemies; ++n) {
        // With one island last is 0 and the modulo would divide by zero, so that case is split
        // off. With three, enemies alternate between islands 1 and 2.
        const std::size_t island = islands_.size() == 1 ? 0 : 1 + static_cast<std::size_t>(n) % last;
        for (int k = 0; k < 40; ++k) {
            glm::ivec2 cell;
            // Gives up here because FreeCell has already tried 200 cells; a cell too near the
            // start is just a bad roll and is rolled again.
            if (!FreeCell(island, 1, cell)) break;
            const glm::vec3 p = CellFeet(island, cell);
            if (glm::length(p - c_.start) < 10.0f) continue;
            // Integer division groups enemies into waves. With pack 3, firstWake 5 and waveGap 10,
            // enemies 0 to 2 get 5 and 3 to 5 get 15.
            const float wake = d_.firstWake + static_cast<float>(n / std::max(1, d_.pack)) * d_.waveGap;
            f.enemies.push_back({p, n % kEnemyKinds, d_.enemyGold, d_.enemySpeed, wake});
            taken_.push_back({cell.x, cell.y, cell.x + 1, cell.y + 1});
            break;
        }
    }
    // Gold on the islands, and a chest off the way on the last one.
    for (std::size_t i = 0; i < islands_.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            glm::ivec2 cell;
            if (FreeCell(i, 0, cell)) c_.coins.push_back({CellFeet(i, cell) + glm::vec3(0, 0.9f, 0), 10});
        }
    glm::ivec2 cell;
    if (FreeCell(last, 1, cell))
        c_.chests.push_back({CellFeet(last, cell), 100 + 20 * d_.tnt, static_cast<float>(Roll(0, 3) * 90)});
    c_.fight = f;
    // Facing the middle of the arena.
    glm::vec3 middle(0.0f);
    for (const Island& is : islands_)
        middle += glm::vec3((is.area.x0 + is.area.x1) * 0.5f, 0, (is.area.z0 + is.area.z1) * 0.5f);
    middle /= static_cast<float>(islands_.size());
    if (islands_.size() == 1)
        middle = glm::vec3((home.area.x0 + home.area.x1) * 0.5f, 0, (home.area.z0 + home.area.z1) * 0.5f);
    // Passing x before z makes 0 point along +z and 90 along +x. From (-7.5, -7.5) to a middle at
    // (0, 0) this gives 45.
    c_.startYaw = std::round(glm::degrees(std::atan2(middle.x - c_.start.x, middle.z - c_.start.z)));
}

// Call it once per builder: it appends to the members and never clears them.
CourseDef Builder::Build() {
    c_.name = "Level_" + std::to_string(d_.number);
    c_.title = d_.title;
    c_.sky = d_.sky;
    AddIslands();
    const Island& home = islands_[0];
    // Reserved before the cover goes down: the start corner and the safe zone's corner.
    taken_.push_back({home.area.x0, home.area.z0, home.area.x0 + 5, home.area.z0 + 5});
    taken_.push_back(
        {home.area.x1 - 3 - kZone, home.area.z1 - 3 - kZone, home.area.x1 - 1, home.area.z1 - 1});
    for (std::size_t i = 0; i < d_.islands.size(); ++i)
        for (std::size_t j = i + 1; j < d_.islands.size(); ++j) {
            const IslandPlan &a = d_.islands[i], &b = d_.islands[j];
            // Only direct neighbours on the grid are joined, not diagonal ones. As j starts at i +
            // 1, a pair comes up once and gets a single bridge.
            const bool alongX = a.gz == b.gz && std::abs(a.gx - b.gx) == 1;
            const bool alongZ = a.gx == b.gx && std::abs(a.gz - b.gz) == 1;
            if (!alongX && !alongZ) continue;
            const bool aFirst = alongX ? a.gx < b.gx : a.gz < b.gz;
            AddBridge(islands_[aFirst ? i : j], islands_[aFirst ? j : i], alongX);
        }
    // Cover must wait for all bridges, so that it finds every landing in taken_.
    for (std::size_t i = 0; i < islands_.size(); ++i) AddCover(i);
    PlaceItems();
    // Scenery rolls last, so a change to its rolls leaves the fight of the same seed as it was.
    AddScenery();
    return c_;
}

}  // namespace

CourseDef GenerateFight(const FightDesign& design, std::vector<std::string>& problems) {
    CourseDef course;
    for (unsigned attempt = 0; attempt < 40; ++attempt) {
        // Seed 1 tries 7919 to 7958 and seed 2 starts at 15838. Unsigned overflow just wraps, and
        // the same design repeats the same attempts.
        course = Builder(design, design.seed * 7919u + attempt).Build();
        problems = CheckFightNav(course, course.name);
        const bool complete = course.fight && static_cast<int>(course.fight->tnt.size()) == design.tnt &&
                              static_cast<int>(course.fight->enemies.size()) == design.enemies;
        if (!complete)
            problems.push_back(course.name + ": fight: not every TNT block or enemy found a place");
        if (problems.empty()) break;
    }
    // After 40 failed attempts this is the last one, so callers must look at problems before using
    // the course.
    return course;
}

}  // namespace tools::fightgen
