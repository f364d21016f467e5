#include "tools/coursegen/course_generator.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/kit/movement_envelope.h"

namespace tools::coursegen {

namespace {

using namespace content::courses;

// A platform of the route: its footprint on the grid (minimum corner x/z, size w/d) and
// the height of its top.
struct Pad {
    int x, z, w, d;
    int top;
    glm::vec3 Centre() const { return {x + w * 0.5f, static_cast<float>(top), z + d * 0.5f}; }
    bool Overlaps(const Pad& o, int margin) const {
        return x - margin < o.x + o.w && o.x < x + w + margin && z - margin < o.z + o.d &&
               o.z < z + d + margin;
    }
};

enum class Heading { North, East, West };  // +z, +x, -x

glm::ivec2 Dir(Heading h) {
    return h == Heading::North ? glm::ivec2(0, 1) : h == Heading::East ? glm::ivec2(1, 0) : glm::ivec2(-1, 0);
}

class Builder {
  public:
    Builder(const CourseDesign& d, const Envelope& e) : d_(d), e_(e), rng_(d.seed) {}

    CourseDef Build();

  private:
    int Roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, std::max(lo, hi))(rng_); }
    bool Chance(float p) { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_) < p; }

    // Where the player leaves `from` towards `to`: on from's edge facing `to`, 0.3 inside.
    glm::vec3 Takeoff(const Pad& from, const Pad& to, Heading h) const;
    bool Reachable(const Pad& from, const Pad& to, Heading h, bool sprint) const;
    void AddPad(const Pad& p, const std::string& material, int depth = 0, const std::string& under = {});
    bool LongReachable(const Pad& from, const Pad& to, Heading h) const;
    void AddIslandRoot(const Pad& p);
    void AddClouds(float belowY);
    void AddLavaSea();
    void AddTitleSign();
    void AddGrandGate(const Pad& finish, Heading h);
    std::string RouteMaterial(int seg, std::string* under) const;
    void AddLavaUnder(const Pad& from, const Pad& to);
    void AddTree(int x, int top, int z);
    void AddScenery();

    const CourseDesign& d_;
    Envelope e_;
    std::mt19937 rng_;
    CourseDef c_;
    std::vector<Pad> pads_;
    std::vector<Pad> keepClear_;  // not route, but no scenery here either (the title sign)
};

glm::vec3 Builder::Takeoff(const Pad& from, const Pad& to, Heading h) const {
    const glm::vec3 fc = from.Centre(), tc = to.Centre();
    glm::vec3 p = fc;
    switch (h) {
        case Heading::North:
            p.z = static_cast<float>(from.z + from.d) - 0.3f;
            break;
        case Heading::East:
            p.x = static_cast<float>(from.x + from.w) - 0.3f;
            break;
        case Heading::West:
            p.x = static_cast<float>(from.x) + 0.3f;
            break;
    }
    // Slide along the edge towards the target's line, staying 0.3 inside the platform.
    if (h == Heading::North) {
        p.x = std::clamp(tc.x, from.x + 0.3f, from.x + from.w - 0.3f);
    } else {
        p.z = std::clamp(tc.z, from.z + 0.3f, from.z + from.d - 0.3f);
    }
    return p;
}

bool Builder::Reachable(const Pad& from, const Pad& to, Heading h, bool sprint) const {
    const glm::vec3 t = Takeoff(from, to, h);
    // Nearest point of the landing 0.4 inside its edge.
    const float lx = std::clamp(t.x, to.x + 0.4f, to.x + to.w - 0.4f);
    const float lz = std::clamp(t.z, to.z + 0.4f, to.z + to.d - 0.4f);
    const float dist = std::hypot(lx - t.x, lz - t.z);
    const int rise = to.top - from.top;
    float reach = rise > 0 ? (sprint ? e_.sprintUp : e_.walkUp) : (sprint ? e_.sprintFlat : e_.walkFlat);
    if (rise > 1) return false;
    if (rise < 0) reach += e_.dropBonus * static_cast<float>(std::min(-rise, 3));
    return dist <= reach;
}

void Builder::AddPad(const Pad& p, const std::string& material, int depth, const std::string& under) {
    // Platforms are two blocks thick so they read as solid from below: the ground on top,
    // the theme's under-layer beneath (a tower's column when `depth` is given).
    const glm::vec3 at(static_cast<float>(p.x), static_cast<float>(p.top - 1), static_cast<float>(p.z));
    const glm::vec3 size(static_cast<float>(p.w), 1.0f, static_cast<float>(p.d));
    c_.blocks.push_back(Block{at, size, material});
    const float below = 1.0f + static_cast<float>(depth);
    c_.blocks.push_back(Block{at - glm::vec3(0, below, 0),
                              {size.x, below, size.z},
                              material == "gold" ? material
                              : under.empty()    ? d_.under
                                                 : under});
}

// A sprint jump taken where the ground ends (the bot jumps 0.26 to 0.35 inside the edge):
// the flight must carry the feet over the gap to the landing's edge with 3% to spare,
// the landing counting once the body's rim rests on it.
bool Builder::LongReachable(const Pad& from, const Pad& to, Heading h) const {
    namespace env = engine::kit::envelope;
    int gap = 0;
    switch (h) {
        case Heading::North:
            gap = to.z - (from.z + from.d);
            break;
        case Heading::East:
            gap = to.x - (from.x + from.w);
            break;
        case Heading::West:
            gap = from.x - (to.x + to.w);
            break;
    }
    const float rise = static_cast<float>(to.top - from.top);
    const float disc = env::kJumpSpeed * env::kJumpSpeed - 2.0f * env::kGravity * rise;
    if (disc < 0.0f) return false;
    const float flight = (env::kJumpSpeed + std::sqrt(disc)) / env::kGravity;
    return static_cast<float>(gap) + 0.35f <= 0.97f * env::kSprintSpeed * flight;
}

std::string Builder::RouteMaterial(int seg, std::string* under) const {
    if (d_.gauntlet) {
        // The finale runs through every theme in order, then ends in its own.
        const auto grounds = ThemeGrounds();
        const int sections = static_cast<int>(grounds.size());
        const int k = std::min(sections - 1, seg * sections / std::max(1, d_.segments));
        const ThemeGround& g = grounds[static_cast<std::size_t>(k)];
        *under = g.under;
        return seg % 3 == 0 ? g.accent : g.ground;
    }
    if (seg % 3 == 0) return d_.accent;
    return d_.routeGround.empty() ? d_.ground : d_.routeGround;
}

void Builder::AddIslandRoot(const Pad& p) {
    // Two narrowing layers under a wide pad: a floating island rather than a slab.
    for (int k = 1; k <= 2; ++k) {
        if (p.w - 2 * k < 1 || p.d - 2 * k < 1) break;
        c_.blocks.push_back(Block{
            {static_cast<float>(p.x + k), static_cast<float>(p.top - 2 - k), static_cast<float>(p.z + k)},
            {static_cast<float>(p.w - 2 * k), 1.0f, static_cast<float>(p.d - 2 * k)},
            k == 2 ? d_.accent : d_.under});
    }
}

void Builder::AddClouds(float belowY) {
    // Banks of cloud far under the route, below the death plane, so a fall never lands on
    // one: they only show how high the course is.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const Pad& p : pads_) {
        lo = glm::min(lo, glm::vec3(p.x, 0, p.z));
        hi = glm::max(hi, glm::vec3(p.x + p.w, 0, p.z + p.d));
    }
    for (int k = 0; k < d_.clouds; ++k) {
        const float w = static_cast<float>(Roll(6, 14)), dd = static_cast<float>(Roll(4, 9));
        const float x = static_cast<float>(Roll(static_cast<int>(lo.x) - 24, static_cast<int>(hi.x) + 10));
        const float z = static_cast<float>(Roll(static_cast<int>(lo.z) - 10, static_cast<int>(hi.z) + 10));
        const float y = belowY - static_cast<float>(Roll(3, 9));
        c_.blocks.push_back(Block{{x, y, z}, {w, 1.0f, dd}, "wool"});
        if (w > 8)
            c_.blocks.push_back(Block{{x + 2, y + 1, z + 1}, {w - 5, 1.0f, std::max(1.0f, dd - 3)}, "wool"});
    }
}

void Builder::AddLavaSea() {
    // Lava under the whole route, two blocks past every pad and gap, so every miss ends in
    // it. Laid as one box per run of a grid row: the block faces are cut into unit tiles, so
    // a sea over the course's whole bounding box would cost tens of thousands of quads.
    glm::ivec2 lo(1 << 20), hi(-(1 << 20));
    int bottom = 1 << 20;
    for (const Pad& p : pads_) {
        lo = glm::min(lo, glm::ivec2(p.x, p.z) - 3);
        hi = glm::max(hi, glm::ivec2(p.x + p.w, p.z + p.d) + 3);
        bottom = std::min(bottom, p.top);
    }
    const int w = hi.x - lo.x, d = hi.y - lo.y;
    std::vector<char> lava(static_cast<std::size_t>(w * d), 0);
    auto mark = [&](int x0, int z0, int x1, int z1) {
        for (int z = std::max(z0, lo.y); z < std::min(z1, hi.y); ++z)
            for (int x = std::max(x0, lo.x); x < std::min(x1, hi.x); ++x)
                lava[static_cast<std::size_t>((z - lo.y) * w + x - lo.x)] = 1;
    };
    for (std::size_t i = 0; i < pads_.size(); ++i) {
        const Pad& a = pads_[i];
        const Pad& b = pads_[std::min(i + 1, pads_.size() - 1)];
        mark(std::min(a.x, b.x) - 2, std::min(a.z, b.z) - 2, std::max(a.x + a.w, b.x + b.w) + 2,
             std::max(a.z + a.d, b.z + b.d) + 2);
    }
    const float y = static_cast<float>(bottom - 7);
    for (int z = 0; z < d; ++z)
        for (int x = 0; x < w;) {
            if (!lava[static_cast<std::size_t>(z * w + x)]) {
                ++x;
                continue;
            }
            // Runs end at 64 blocks, the course files' longest side.
            int end = x;
            while (end < w && end - x < 64 && lava[static_cast<std::size_t>(z * w + end)]) ++end;
            c_.blocks.push_back(Block{{static_cast<float>(lo.x + x), y, static_cast<float>(lo.y + z)},
                                      {static_cast<float>(end - x), 1.0f, 1.0f},
                                      "lava"});
            x = end;
        }
    // One invisible killing slab on the lava's surface.
    c_.deathAreas.push_back(DeathArea{{static_cast<float>(lo.x), y + 1.0f, static_cast<float>(lo.y)},
                                      {static_cast<float>(w), 0.5f, static_cast<float>(d)}});
}

void Builder::AddTitleSign() {
    // The course's name on a board standing on its own little island beside the way the
    // first jump goes, low in the view from the start so the HUD along the top never hides
    // it, and out of the route's way. Where the route crowds both sides, it hangs over the
    // way instead, high enough for a jumping head (a jump's head reaches 3.05 over its
    // take-off; the board's lower edge stays 3.3 over every pad within three blocks).
    glm::vec3 dir(0, 0, 1);
    if (!c_.route.empty()) {
        const glm::vec3 d = c_.route.front().to - c_.start;
        dir = std::abs(d.x) > std::abs(d.z) ? glm::vec3(d.x > 0 ? 1.0f : -1.0f, 0, 0) : glm::vec3(0, 0, 1);
    }
    const float width = std::max(5.0f, 0.34f * static_cast<float>(d_.title.size()) + 2.0f);
    const glm::vec3 across(dir.z, 0.0f, dir.x);  // the board's long side
    auto box = [](const glm::vec3& a, const glm::vec3& b) {
        return Block{glm::min(a, b), glm::abs(b - a), ""};
    };
    for (float along : {12.0f, 9.0f})
        for (float side : {-1.0f, 1.0f}) {
            const float offset = side * (5.5f + width * 0.5f);
            const glm::vec3 foot = c_.start + dir * along + across * offset;
            // The island: one slab under the board, clear of every pad by two blocks.
            Block slab = box(foot - across * (width * 0.5f + 0.5f) - dir * 1.0f - glm::vec3(0, 1, 0),
                             foot + across * (width * 0.5f + 0.5f) + dir * 1.0f);
            slab.at = glm::floor(slab.at);
            slab.size = glm::ceil(slab.size);
            const Pad footprint{static_cast<int>(slab.at.x), static_cast<int>(slab.at.z),
                                static_cast<int>(slab.size.x), static_cast<int>(slab.size.z),
                                static_cast<int>(slab.at.y + 1)};
            bool clear = true;
            for (const Pad& p : pads_)
                if (p.Overlaps(footprint, 2)) clear = false;
            if (!clear) continue;
            slab.material = d_.ground;
            c_.blocks.push_back(slab);
            keepClear_.push_back(footprint);
            const glm::vec3 top = foot + glm::vec3(0, slab.at.y + 1.0f - foot.y, 0);
            for (float post : {-1.0f, 1.0f}) {
                const glm::vec3 p = top + across * (post * (width * 0.5f - 0.8f));
                Block b = box(p - glm::vec3(0.2f, 0, 0.2f), p + glm::vec3(0.2f, 1.0f, 0.2f));
                b.material = "wood";
                c_.blocks.push_back(b);
            }
            Block board = box(top + glm::vec3(0, 1.0f, 0) - across * (width * 0.5f),
                              top + glm::vec3(0, 2.4f, 0) + across * (width * 0.5f) + dir * 0.3f);
            board.material = d_.sign;
            c_.blocks.push_back(board);
            c_.messages.push_back(Message{top + glm::vec3(0, 1.7f, 0) - dir * 0.15f, d_.title, 0.55f});
            return;
        }
    glm::vec3 centre = c_.start + glm::vec3(0.0f, 3.95f, 0.0f) + dir * 6.5f;
    const glm::vec3 reach = glm::abs(across) * (width * 0.5f + 1.0f) + glm::abs(dir) * 3.0f;
    const glm::vec3 lo = centre - reach, hi = centre + reach;
    for (const Pad& p : pads_)
        if (p.x < hi.x && p.x + p.w > lo.x && p.z < hi.z && p.z + p.d > lo.z)
            centre.y = std::max(centre.y, static_cast<float>(p.top) + 3.95f);
    Block board = box(centre - across * (width * 0.5f) + dir * 0.1f - glm::vec3(0, 0.65f, 0),
                      centre + across * (width * 0.5f) + dir * 0.4f + glm::vec3(0, 0.65f, 0));
    board.material = d_.sign;
    c_.blocks.push_back(board);
    c_.messages.push_back(Message{centre, d_.title, 0.55f});
}

void Builder::AddGrandGate(const Pad& f, Heading h) {
    // Two tall pillars and a lintel at the far side of the last pad, so the run ends
    // through a gate.
    const bool north = h == Heading::North;
    const float top = static_cast<float>(f.top);
    const float farX = h == Heading::West ? static_cast<float>(f.x) : static_cast<float>(f.x + f.w - 1);
    const float farZ = static_cast<float>(f.z + f.d - 1);
    glm::vec3 a, b, lintelAt, lintelSize;
    if (north) {
        a = {static_cast<float>(f.x), top, farZ};
        b = {static_cast<float>(f.x + f.w - 1), top, farZ};
        lintelAt = {static_cast<float>(f.x), top + 5.0f, farZ};
        lintelSize = {static_cast<float>(f.w), 1.0f, 1.0f};
    } else {
        a = {farX, top, static_cast<float>(f.z)};
        b = {farX, top, static_cast<float>(f.z + f.d - 1)};
        lintelAt = {farX, top + 5.0f, static_cast<float>(f.z)};
        lintelSize = {1.0f, 1.0f, static_cast<float>(f.d)};
    }
    c_.blocks.push_back(Block{a, {1, 5, 1}, d_.accent});
    c_.blocks.push_back(Block{b, {1, 5, 1}, d_.accent});
    c_.blocks.push_back(Block{lintelAt, lintelSize, "gold"});
    c_.blocks.push_back(Block{lintelAt + glm::vec3(north ? 1 : 0, 1, north ? 0 : 1),
                              north ? glm::vec3(f.w - 2, 1, 1) : glm::vec3(1, 1, f.d - 2), d_.accent});
}

void Builder::AddTree(int x, int top, int z) {
    const glm::vec3 base(static_cast<float>(x), static_cast<float>(top), static_cast<float>(z));
    c_.blocks.push_back(Block{base, {1, 3, 1}, "wood"});
    c_.blocks.push_back(Block{base + glm::vec3(-1, 3, -1), {3, 1, 3}, d_.leaves});
    c_.blocks.push_back(Block{base + glm::vec3(0, 4, 0), {1, 1, 1}, d_.leaves});
}

void Builder::AddScenery() {
    // Islands floating off the route, out of reach, so the course sits in a world rather
    // than in a void. They never overlap the route's pads.
    std::vector<Pad> placed;
    const int count = static_cast<int>(pads_.size()) / 5;
    for (int k = 0; k < count; ++k) {
        const Pad& anchor = pads_[static_cast<std::size_t>(Roll(0, static_cast<int>(pads_.size()) - 1))];
        const int side = Chance(0.5f) ? 1 : -1;
        Pad island{};
        island.w = Roll(3, 6);
        island.d = Roll(3, 6);
        island.x = side > 0 ? anchor.x + anchor.w + Roll(7, 14) : anchor.x - island.w - Roll(7, 14);
        island.z = anchor.z + Roll(-4, 4);
        island.top = anchor.top + Roll(-6, 5);
        bool clear = true;
        for (const Pad& p : pads_)
            if (p.Overlaps(island, 6)) clear = false;
        for (const Pad& p : keepClear_)
            if (p.Overlaps(island, 2)) clear = false;
        for (const Pad& p : placed)
            if (p.Overlaps(island, 2)) clear = false;
        if (!clear) continue;
        placed.push_back(island);
        AddPad(island, d_.ground);
        // A third block hangs under the bigger ones, like the root of a floating island.
        if (island.w >= 4 && island.d >= 4)
            c_.blocks.push_back(
                Block{{static_cast<float>(island.x + 1), static_cast<float>(island.top - 3),
                       static_cast<float>(island.z + 1)},
                      {static_cast<float>(island.w - 2), 1.0f, static_cast<float>(island.d - 2)},
                      d_.under});
        if (!d_.leaves.empty() && island.w >= 3 && island.d >= 3)
            AddTree(island.x + island.w / 2, island.top, island.z + island.d / 2);
    }
}

void Builder::AddLavaUnder(const Pad& from, const Pad& to) {
    const int x0 = std::min(from.x, to.x), x1 = std::max(from.x + from.w, to.x + to.w);
    const int z0 = std::min(from.z, to.z), z1 = std::max(from.z + from.d, to.z + to.d);
    const int y = std::min(from.top, to.top) - 5;
    c_.blocks.push_back(Block{{static_cast<float>(x0), static_cast<float>(y), static_cast<float>(z0)},
                              {static_cast<float>(x1 - x0), 1.0f, static_cast<float>(z1 - z0)},
                              "lava"});
    c_.deathAreas.push_back(
        DeathArea{{static_cast<float>(x0), static_cast<float>(y + 1), static_cast<float>(z0)},
                  {static_cast<float>(x1 - x0), 0.5f, static_cast<float>(z1 - z0)}});
}

CourseDef Builder::Build() {
    c_.name = "Level_" + std::to_string(d_.number);
    c_.title = d_.title;
    c_.sky = d_.sky;
    c_.theme = d_.theme;

    Pad start{-2, -2, 5, 5, 0};
    pads_.push_back(start);
    AddPad(start, d_.ground, d_.towerDepth);
    c_.start = glm::vec3(0.5f, 0.0f, 0.5f);

    // Which segments carry a checkpoint, a chest detour, a special platform.
    std::vector<int> checkpointAt;
    for (int k = 1; k <= d_.checkpoints; ++k) checkpointAt.push_back(k * d_.segments / (d_.checkpoints + 1));
    const int chestAt = d_.segments / 2 + 1;
    std::vector<int> specialAt;  // 0 rotating, 1 turntable, 2 moving
    std::vector<int> specialKind;
    const int specials = d_.rotating + d_.turntables + d_.moving;
    auto taken = [&](int seg) {
        return seg == chestAt ||
               std::find(checkpointAt.begin(), checkpointAt.end(), seg) != checkpointAt.end() ||
               std::find(specialAt.begin(), specialAt.end(), seg) != specialAt.end() ||
               std::find(checkpointAt.begin(), checkpointAt.end(), seg + 1) != checkpointAt.end();
    };
    for (int k = 0; k < specials; ++k) {
        int seg = 2 + (k + 1) * (d_.segments - 3) / (specials + 1);
        while (taken(seg) && seg < d_.segments - 1) ++seg;
        specialAt.push_back(seg);
        specialKind.push_back(k < d_.rotating ? 0 : k < d_.rotating + d_.turntables ? 1 : 2);
    }

    const int totalCoins = d_.segments;
    const int chestGold = d_.gold * 3 / 10;
    const int coinGold = std::max(1, (d_.gold - chestGold) / std::max(1, totalCoins));

    Heading heading = Heading::North;
    bool easyNext = false;  // the jump after a checkpoint is a warm-up
    Pad current = start;
    int cp = 0;
    int boardedMoving = -1;  // the moving block the route stands on, if any
    int stairLeft = 0;       // single-block steps still to climb
    bool dropNext = false;   // a staircase ends in a drop onto a small target
    int longLeft = 0;        // long sprint gaps still to come in a run
    bool afterSpecial = false;
    // The skin stands a third of the way along, on the first ordinary pad from there.
    bool skinPending = d_.skinId > 0;
    const int skinFrom = d_.segments / 3;
    for (int seg = 1; seg <= d_.segments; ++seg) {
        const bool last = seg == d_.segments;
        const bool isCheckpoint =
            std::find(checkpointAt.begin(), checkpointAt.end(), seg) != checkpointAt.end();
        const auto special = std::find(specialAt.begin(), specialAt.end(), seg);
        int kind = special == specialAt.end()
                       ? -1
                       : specialKind[static_cast<std::size_t>(special - specialAt.begin())];
        const bool beforeCheckpoint =
            std::find(checkpointAt.begin(), checkpointAt.end(), seg + 1) != checkpointAt.end();
        // NOTE: every twist below rolls the dice only when its design knob is set, so the
        // courses without it keep the layout they were published with.
        bool stairStep = false, dropStep = false, longStep = false;
        if (kind < 0 && !last && !isCheckpoint) {
            if (stairLeft > 0) {
                stairStep = true;
            } else if (dropNext) {
                dropStep = true;
            } else if (!easyNext && seg > 3 && d_.stairChance > 0.0f && Chance(d_.stairChance)) {
                // (Not straight from the start: the title sign hangs there.)
                stairLeft = Roll(3, 5);
                stairStep = true;
            }
            // A long jump needs a run-up of two blocks along the way on.
            const int runUp = heading == Heading::North ? current.d : current.w;
            if (!stairStep && !dropStep && !easyNext && d_.longGapChance > 0.0f &&
                (longLeft > 0 || Chance(d_.longGapChance)) && runUp >= 2) {
                longStep = true;
                if (longLeft == 0) longLeft = d_.longRun;
            }
            if (!stairStep && !dropStep && !longStep && !easyNext && !beforeCheckpoint && seg != chestAt &&
                d_.movingChance > 0.0f && Chance(d_.movingChance))
                kind = 2;
        } else {
            stairLeft = 0;
            dropNext = false;
            longLeft = 0;
        }

        // Choose the next platform; retry until it is reachable and clear of the others.
        Pad next{};
        Heading nextHeading = heading;
        bool sprint = false;
        bool longJump = false;
        int gap = 1;
        bool placed = false;
        for (int attempt = 0; attempt < 120 && !placed; ++attempt) {
            if (attempt == 60) {
                // Boxed in with a twist: the twist gives way to an ordinary pad.
                kind = -1;
                stairStep = dropStep = longStep = false;
            }
            nextHeading = heading;
            if (!last && attempt < 40 && Chance(d_.turnChance))
                nextHeading = heading == Heading::North ? (Chance(0.5f) ? Heading::East : Heading::West)
                                                        : Heading::North;
            // Straight on as a fallback; the last resort keeps the heading (the chest's pad may
            // stand in the way ahead).
            if (attempt >= 40 && attempt < 90) nextHeading = Heading::North;
            int w = Roll(d_.landingMin, d_.landingMax), dd = Roll(d_.landingMin, d_.landingMax);
            if (isCheckpoint || last || kind >= 0)
                w = dd = (last || (isCheckpoint && d_.checkpointIslands) ? 5 : 3);
            // Last resort against an older pad close by: the narrowest landing.
            if (attempt >= 90) w = dd = 1;
            // Leaving a moving block the jump may drift: a landing wide enough for that.
            if (afterSpecial) {
                w = std::max(w, 3);
                dd = std::max(dd, 3);
            }
            if (kind == 2) {
                w = 3;
                dd = 2;
            }
            gap = (easyNext || kind >= 0 || attempt >= 50) ? 1 : Roll(d_.gapMin, d_.gapMax);
            int rise = 0;
            if (!easyNext && kind < 0 && !last) {
                if (Chance(d_.upChance))
                    rise = 1;
                else if (Chance(d_.downChance))
                    rise = -Roll(1, 2);
            }
            if (rise > 0 && gap > 1) gap = 1;
            const bool longNow = longStep && attempt < 30;
            if (stairStep && attempt < 30) {
                nextHeading = heading;
                w = dd = 1;
                gap = 0;
                rise = 1;
            } else if (dropStep && attempt < 30) {
                nextHeading = heading;
                w = dd = Roll(1, 2);
                gap = Roll(1, 2);
                rise = -Roll(2, 3);
            } else if (longNow) {
                // Straight on, lined up with the take-off pad (the bot runs from its centre),
                // onto a landing deep enough to stop on after a sprint.
                nextHeading = heading;
                gap = d_.longGap >= 4 && Chance(0.5f) ? 4 : 3;
                rise = gap >= 4 ? -2 : (Chance(0.3f) ? -1 : 0);
                if (nextHeading == Heading::North) {
                    w = std::max(current.w, d_.longLanding);
                    dd = std::max({dd, 2, d_.longLanding});
                } else {
                    dd = std::max(current.d, d_.longLanding);
                    w = std::max({w, 2, d_.longLanding});
                }
            }
            int shift = d_.sideShiftMax > 0 && kind < 0 ? Roll(-d_.sideShiftMax, d_.sideShiftMax) : 0;
            if (longNow) shift = 0;
            const glm::ivec2 dir = Dir(nextHeading);
            // Centre the new pad on the current one's centre line, then shift sideways.
            const glm::vec3 cc = current.Centre();
            if (dir.y != 0) {
                next.x = static_cast<int>(std::floor(cc.x - w * 0.5f)) + shift;
                next.z = current.z + current.d + gap;
            } else if (dir.x > 0) {
                next.x = current.x + current.w + gap;
                next.z = static_cast<int>(std::floor(cc.z - dd * 0.5f)) + shift;
            } else {
                next.x = current.x - gap - w;
                next.z = static_cast<int>(std::floor(cc.z - dd * 0.5f)) + shift;
            }
            next.w = w;
            next.d = dd;
            next.top = current.top + rise;
            bool clear = true;
            for (std::size_t i = 0; i + 1 < pads_.size(); ++i)
                if (pads_[i].Overlaps(next, 1)) clear = false;
            if (!clear) continue;
            sprint = gap >= 2 || d_.edgeJumps;
            if (longNow) {
                if (!LongReachable(current, next, nextHeading)) continue;
                sprint = true;
            } else {
                if (!Reachable(current, next, nextHeading, false)) sprint = true;
                if (!Reachable(current, next, nextHeading, true)) continue;
            }
            longJump = longNow;
            placed = true;
        }
        if (!placed) break;  // boxed in: end the course here (the finish follows)

        RouteStep step;
        step.to = next.Centre();
        step.jump = true;
        step.sprint = sprint;
        step.takeoff = Takeoff(current, next, nextHeading);
        // A wide pad: the bot may run straight (but a step straight up needs its jump point).
        if ((current.w > 3 || current.d > 3) && gap > 0) step.takeoff.reset();
        if (longJump) step.takeoff.reset();  // a long gap is jumped where the ground ends
        if (stairStep && --stairLeft == 0) dropNext = true;
        if (dropStep) dropNext = false;
        if (longStep && longLeft > 0) --longLeft;
        if (boardedMoving >= 0) {
            // Leave a moving block when it is back in its lane, lined up with the next pad.
            step.waitForMoving = boardedMoving;
            step.near = current.Centre();
            step.takeoff = Takeoff(current, next, nextHeading);
            boardedMoving = -1;
        }

        std::string under;
        const std::string material = RouteMaterial(seg, &under);
        if (kind == 0) {
            RotatingBlock r;
            r.block = Block{
                {static_cast<float>(next.x), static_cast<float>(next.top - 1), static_cast<float>(next.z)},
                {3.0f, 1.0f, 3.0f},
                d_.accent};
            r.axis = Axis::Y;
            r.speed = 0.4f + 0.1f * static_cast<float>(d_.number % 4);
            c_.rotating.push_back(r);
        } else if (kind == 1) {
            Turntable t;
            t.block = Block{
                {static_cast<float>(next.x), static_cast<float>(next.top - 1), static_cast<float>(next.z)},
                {3.0f, 1.0f, 3.0f},
                d_.accent};
            t.speed = 0.6f;
            t.randomStart = true;
            c_.turntables.push_back(t);
        } else if (kind == 2) {
            MovingBlock m;
            const bool alongX = nextHeading == Heading::North;
            const glm::vec3 lane(static_cast<float>(next.x), static_cast<float>(next.top - 1),
                                 static_cast<float>(next.z));
            const glm::vec3 side = alongX ? glm::vec3(3, 0, 0) : glm::vec3(0, 0, 3);
            m.block =
                Block{lane - side, {static_cast<float>(next.w), 1.0f, static_cast<float>(next.d)}, d_.accent};
            m.to = lane + side;
            m.seconds = 2.5f;
            c_.moving.push_back(m);
            step.waitForMoving = static_cast<int>(c_.moving.size()) - 1;
            step.near = next.Centre();
            // The bot waits for the block at the edge, whatever the pad's size.
            step.takeoff = Takeoff(current, next, nextHeading);
            boardedMoving = step.waitForMoving;
        } else {
            AddPad(next, last ? d_.ground : material, d_.towerDepth, last ? std::string() : under);
            if (isCheckpoint && d_.checkpointIslands) AddIslandRoot(next);
        }
        if (d_.lavaFloor && kind < 0) AddLavaUnder(current, next);
        c_.route.push_back(step);
        afterSpecial = kind >= 0;
        if (kind >= 0) {
            // Leave a special pad as soon as its ground ends: it moves under the player.
            easyNext = true;
        } else {
            easyNext = isCheckpoint;
        }
        const bool skinHere = skinPending && seg >= skinFrom && kind < 0 && !last && !isCheckpoint &&
                              next.w >= 2 && next.d >= 2;
        if (skinHere) {
            // On the pad's centre, where the route runs; its coin hovers over the figure.
            c_.skins.push_back(SkinPickup{next.Centre(), d_.number, d_.skinId});
            c_.coins.push_back(Coin{next.Centre() + glm::vec3(0, 1.9f, 0), coinGold});
            skinPending = false;
        } else if (kind != 1 && kind != 0 && kind != 2) {
            // Coins show the way: one above each ordinary pad.
            if (!last) c_.coins.push_back(Coin{next.Centre() + glm::vec3(0, 0.9f, 0), coinGold});
        } else {
            c_.coins.push_back(Coin{next.Centre() + glm::vec3(0, 1.6f, 0), coinGold});
        }
        if (isCheckpoint && kind < 0) {
            const glm::vec3 cc = next.Centre();
            c_.checkpoints.push_back(Checkpoint{cc + glm::vec3(0, 0, 0), cc + glm::vec3(0, 0.05f, 0),
                                                nextHeading == Heading::North  ? 0.0f
                                                : nextHeading == Heading::East ? 90.0f
                                                                               : -90.0f});
            ++cp;
        }
        if (seg == chestAt && kind < 0 && !last) {
            // A small detour off the line for the chest: a pad beside this one.
            const glm::ivec2 dir = Dir(nextHeading);
            Pad side{};
            side.w = side.d = 2;
            side.top = next.top;
            if (dir.y != 0) {
                side.x = next.x + next.w + 1;
                side.z = next.z;
            } else {
                side.x = next.x;
                side.z = next.z + next.d + 1;
            }
            bool clear = true;
            for (const Pad& p : pads_)
                if (p.Overlaps(side, 1) && !(p.x == current.x && p.z == current.z)) clear = false;
            if (clear) {
                AddPad(side, "gold");
                pads_.push_back(side);
                c_.chests.push_back(Chest{side.Centre(), chestGold, 0.0f});
                c_.route.push_back(RouteStep{side.Centre(), true, false, std::nullopt, 0.0f, -1, {}});
                c_.route.push_back(RouteStep{next.Centre(), true, false, std::nullopt, 0.0f, -1, {}});
            }
        }
        pads_.push_back(next);
        current = next;
        heading = nextHeading;
    }

    // The gate faces the way the route arrives, so its posts stand beside the path.
    c_.finish = Finish{current.Centre(), heading == Heading::North ? 0.0f : 90.0f};
    // Make sure the finish pad is a proper one (a special pad may have ended the course).
    if (c_.blocks.empty() || c_.route.empty()) c_.finish = Finish{start.Centre() + glm::vec3(0, 0, 2), 0.0f};

    if (d_.tutorial && c_.route.size() > 3) {
        // Each idea where it first matters: moving at the start, jumping at the start pad's
        // edge, looking around on the first landing, coins on the second, the checkpoint on
        // it, the finish on the pad before the gate. Panel ids follow the HUD's tips.
        auto around = [](glm::vec3 p) { return p - glm::vec3(1.5f, 0.0f, 1.5f); };
        const glm::vec3 size(3, 2, 3);
        c_.tutorials.push_back(TutorialTrigger{around(c_.start), size, 0});
        if (c_.route[0].to.z > static_cast<float>(start.z + start.d))  // the first jump goes forward
            c_.tutorials.push_back(TutorialTrigger{
                {static_cast<float>(start.x), 0.0f, static_cast<float>(start.z + start.d) - 0.7f},
                {static_cast<float>(start.w), 2.0f, 0.7f},
                2});
        c_.tutorials.push_back(TutorialTrigger{around(c_.route[0].to), size, 1});
        c_.tutorials.push_back(TutorialTrigger{around(c_.route[1].to), size, 4});
        if (!c_.checkpoints.empty())
            c_.tutorials.push_back(TutorialTrigger{around(c_.checkpoints[0].at), size, 3});
        c_.tutorials.push_back(TutorialTrigger{around(c_.route[c_.route.size() - 2].to), size, 5});
    }

    // The player starts facing the first jump.
    if (!c_.route.empty() && !d_.tutorial) {
        const glm::vec3 d = c_.route.front().to - c_.start;
        if (std::abs(d.x) > std::abs(d.z)) c_.startYaw = d.x > 0 ? 90.0f : -90.0f;
    }
    if (d_.grandGate && current.w >= 3 && current.d >= 3) AddGrandGate(current, heading);
    AddTitleSign();
    AddScenery();
    if (d_.lavaSea) AddLavaSea();

    // Falling off anywhere ends in one death plane under the whole course.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const Block& b : c_.blocks) {
        lo = glm::min(lo, b.at);
        hi = glm::max(hi, b.at + b.size);
    }
    for (const MovingBlock& m : c_.moving) {
        lo = glm::min(lo, glm::min(m.block.at, m.to));
        hi = glm::max(hi, glm::max(m.block.at, m.to) + m.block.size);
    }
    c_.deathAreas.push_back(
        DeathArea{{lo.x - 30, lo.y - 12, lo.z - 30}, {hi.x - lo.x + 60, 1.0f, hi.z - lo.z + 60}});
    if (d_.clouds > 0) AddClouds(lo.y - 13);
    return c_;
}

}  // namespace

CourseDef Generate(const CourseDesign& design, const Envelope& envelope) {
    return Builder(design, envelope).Build();
}

}  // namespace tools::coursegen
