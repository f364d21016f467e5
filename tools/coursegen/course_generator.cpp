#include "tools/coursegen/course_generator.h"

#include <algorithm>
#include <cmath>
#include <random>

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
        return x - margin < o.x + o.w && o.x < x + w + margin && z - margin < o.z + o.d && o.z < z + d + margin;
    }
};

enum class Heading { North, East, West };  // +z, +x, -x

glm::ivec2 Dir(Heading h) { return h == Heading::North ? glm::ivec2(0, 1) : h == Heading::East ? glm::ivec2(1, 0) : glm::ivec2(-1, 0); }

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
    void AddPad(const Pad& p, const std::string& material);
    void AddLavaUnder(const Pad& from, const Pad& to);
    void AddTree(int x, int top, int z);
    void AddScenery();

    const CourseDesign& d_;
    Envelope e_;
    std::mt19937 rng_;
    CourseDef c_;
    std::vector<Pad> pads_;
};

glm::vec3 Builder::Takeoff(const Pad& from, const Pad& to, Heading h) const {
    const glm::vec3 fc = from.Centre(), tc = to.Centre();
    glm::vec3 p = fc;
    switch (h) {
        case Heading::North: p.z = static_cast<float>(from.z + from.d) - 0.3f; break;
        case Heading::East: p.x = static_cast<float>(from.x + from.w) - 0.3f; break;
        case Heading::West: p.x = static_cast<float>(from.x) + 0.3f; break;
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

void Builder::AddPad(const Pad& p, const std::string& material) {
    // Platforms are two blocks thick so they read as solid from below: the ground on top,
    // the theme's under-layer beneath.
    const glm::vec3 at(static_cast<float>(p.x), static_cast<float>(p.top - 1), static_cast<float>(p.z));
    const glm::vec3 size(static_cast<float>(p.w), 1.0f, static_cast<float>(p.d));
    c_.blocks.push_back(Block{at, size, material});
    c_.blocks.push_back(Block{at - glm::vec3(0, 1, 0), size, material == "gold" ? material : d_.under});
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
        for (const Pad& p : placed)
            if (p.Overlaps(island, 2)) clear = false;
        if (!clear) continue;
        placed.push_back(island);
        AddPad(island, d_.ground);
        // A third block hangs under the bigger ones, like the root of a floating island.
        if (island.w >= 4 && island.d >= 4)
            c_.blocks.push_back(Block{{static_cast<float>(island.x + 1), static_cast<float>(island.top - 3),
                                       static_cast<float>(island.z + 1)},
                                      {static_cast<float>(island.w - 2), 1.0f, static_cast<float>(island.d - 2)},
                                      d_.under});
        if (!d_.leaves.empty() && island.w >= 3 && island.d >= 3) AddTree(island.x + island.w / 2, island.top, island.z + island.d / 2);
    }
}

void Builder::AddLavaUnder(const Pad& from, const Pad& to) {
    const int x0 = std::min(from.x, to.x), x1 = std::max(from.x + from.w, to.x + to.w);
    const int z0 = std::min(from.z, to.z), z1 = std::max(from.z + from.d, to.z + to.d);
    const int y = std::min(from.top, to.top) - 5;
    c_.blocks.push_back(Block{{static_cast<float>(x0), static_cast<float>(y), static_cast<float>(z0)},
                              {static_cast<float>(x1 - x0), 1.0f, static_cast<float>(z1 - z0)},
                              "lava"});
    c_.deathAreas.push_back(DeathArea{{static_cast<float>(x0), static_cast<float>(y + 1), static_cast<float>(z0)},
                                      {static_cast<float>(x1 - x0), 0.5f, static_cast<float>(z1 - z0)}});
}

CourseDef Builder::Build() {
    c_.name = "Level_" + std::to_string(d_.number);
    c_.title = d_.title;
    c_.sky = d_.sky;

    Pad start{-2, -2, 5, 5, 0};
    pads_.push_back(start);
    AddPad(start, d_.ground);
    c_.start = glm::vec3(0.5f, 0.0f, 0.5f);

    // Which segments carry a checkpoint, a chest detour, a special platform.
    std::vector<int> checkpointAt;
    for (int k = 1; k <= d_.checkpoints; ++k) checkpointAt.push_back(k * d_.segments / (d_.checkpoints + 1));
    const int chestAt = d_.segments / 2 + 1;
    std::vector<int> specialAt;  // 0 rotating, 1 turntable, 2 moving
    std::vector<int> specialKind;
    const int specials = d_.rotating + d_.turntables + d_.moving;
    auto taken = [&](int seg) {
        return seg == chestAt || std::find(checkpointAt.begin(), checkpointAt.end(), seg) != checkpointAt.end() ||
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
    for (int seg = 1; seg <= d_.segments; ++seg) {
        const bool last = seg == d_.segments;
        const bool isCheckpoint = std::find(checkpointAt.begin(), checkpointAt.end(), seg) != checkpointAt.end();
        const auto special = std::find(specialAt.begin(), specialAt.end(), seg);
        const int kind = special == specialAt.end() ? -1 : specialKind[static_cast<std::size_t>(special - specialAt.begin())];

        // Choose the next platform; retry until it is reachable and clear of the others.
        Pad next{};
        Heading nextHeading = heading;
        bool sprint = false;
        int gap = 1;
        bool placed = false;
        for (int attempt = 0; attempt < 60 && !placed; ++attempt) {
            nextHeading = heading;
            if (!last && attempt < 40 && Chance(d_.turnChance))
                nextHeading = heading == Heading::North ? (Chance(0.5f) ? Heading::East : Heading::West) : Heading::North;
            if (attempt >= 40) nextHeading = Heading::North;
            int w = Roll(d_.landingMin, d_.landingMax), dd = Roll(d_.landingMin, d_.landingMax);
            if (isCheckpoint || last || kind >= 0) w = dd = (last ? 5 : 3);
            if (kind == 2) {
                w = 3;
                dd = 2;
            }
            gap = (easyNext || kind >= 0 || attempt >= 50) ? 1 : Roll(d_.gapMin, d_.gapMax);
            int rise = 0;
            if (!easyNext && kind < 0 && !last) {
                if (Chance(d_.upChance)) rise = 1;
                else if (Chance(d_.downChance)) rise = -Roll(1, 2);
            }
            if (rise > 0 && gap > 1) gap = 1;
            const int shift = d_.sideShiftMax > 0 && kind < 0 ? Roll(-d_.sideShiftMax, d_.sideShiftMax) : 0;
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
            if (!Reachable(current, next, nextHeading, false)) sprint = true;
            if (!Reachable(current, next, nextHeading, true)) continue;
            placed = true;
        }
        if (!placed) break;  // boxed in: end the course here (the finish follows)

        RouteStep step;
        step.to = next.Centre();
        step.jump = true;
        step.sprint = sprint;
        step.takeoff = Takeoff(current, next, nextHeading);
        if (current.w > 3 || current.d > 3) step.takeoff.reset();  // a wide pad: the bot may run straight
        if (boardedMoving >= 0) {
            // Leave a moving block when it is back in its lane, lined up with the next pad.
            step.waitForMoving = boardedMoving;
            step.near = current.Centre();
            step.takeoff = Takeoff(current, next, nextHeading);
            boardedMoving = -1;
        }

        const std::string material = (seg % 3 == 0) ? d_.accent : d_.ground;
        if (kind == 0) {
            RotatingBlock r;
            r.block = Block{{static_cast<float>(next.x), static_cast<float>(next.top - 1), static_cast<float>(next.z)},
                            {3.0f, 1.0f, 3.0f}, d_.accent};
            r.axis = Axis::Y;
            r.speed = 0.4f + 0.1f * static_cast<float>(d_.number % 4);
            c_.rotating.push_back(r);
        } else if (kind == 1) {
            Turntable t;
            t.block = Block{{static_cast<float>(next.x), static_cast<float>(next.top - 1), static_cast<float>(next.z)},
                            {3.0f, 1.0f, 3.0f}, d_.accent};
            t.speed = 0.6f;
            t.randomStart = true;
            c_.turntables.push_back(t);
        } else if (kind == 2) {
            MovingBlock m;
            const bool alongX = nextHeading == Heading::North;
            const glm::vec3 lane(static_cast<float>(next.x), static_cast<float>(next.top - 1), static_cast<float>(next.z));
            const glm::vec3 side = alongX ? glm::vec3(3, 0, 0) : glm::vec3(0, 0, 3);
            m.block = Block{lane - side, {static_cast<float>(next.w), 1.0f, static_cast<float>(next.d)}, d_.accent};
            m.to = lane + side;
            m.seconds = 2.5f;
            c_.moving.push_back(m);
            step.waitForMoving = static_cast<int>(c_.moving.size()) - 1;
            step.near = next.Centre();
            // The bot waits for the block at the edge, whatever the pad's size.
            step.takeoff = Takeoff(current, next, nextHeading);
            boardedMoving = step.waitForMoving;
        } else {
            AddPad(next, last ? d_.ground : material);
        }
        if (d_.lavaFloor && kind < 0) AddLavaUnder(current, next);
        c_.route.push_back(step);
        if (kind >= 0) {
            // Leave a special pad as soon as its ground ends: it moves under the player.
            easyNext = true;
        } else {
            easyNext = isCheckpoint;
        }
        if (kind != 1 && kind != 0 && kind != 2) {
            // Coins show the way: one above each ordinary pad.
            if (!last) c_.coins.push_back(Coin{next.Centre() + glm::vec3(0, 0.9f, 0), coinGold});
        } else {
            c_.coins.push_back(Coin{next.Centre() + glm::vec3(0, 1.6f, 0), coinGold});
        }
        if (isCheckpoint && kind < 0) {
            const glm::vec3 cc = next.Centre();
            c_.checkpoints.push_back(Checkpoint{cc + glm::vec3(0, 0, 0), cc + glm::vec3(0, 0.05f, 0),
                                                nextHeading == Heading::North ? 0.0f : nextHeading == Heading::East ? 90.0f : -90.0f});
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
            c_.tutorials.push_back(TutorialTrigger{{static_cast<float>(start.x), 0.0f, static_cast<float>(start.z + start.d) - 0.7f},
                                                   {static_cast<float>(start.w), 2.0f, 0.7f}, 2});
        c_.tutorials.push_back(TutorialTrigger{around(c_.route[0].to), size, 1});
        c_.tutorials.push_back(TutorialTrigger{around(c_.route[1].to), size, 4});
        if (!c_.checkpoints.empty()) c_.tutorials.push_back(TutorialTrigger{around(c_.checkpoints[0].at), size, 3});
        c_.tutorials.push_back(TutorialTrigger{around(c_.route[c_.route.size() - 2].to), size, 5});
    }

    AddScenery();
    // The course's name hangs over the first gap, in view from the start.
    c_.messages.push_back(Message{c_.start + glm::vec3(0.0f, 3.0f, 4.5f), d_.title, 0.5f});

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
    c_.deathAreas.push_back(DeathArea{{lo.x - 30, lo.y - 12, lo.z - 30}, {hi.x - lo.x + 60, 1.0f, hi.z - lo.z + 60}});
    return c_;
}

}  // namespace

CourseDef Generate(const CourseDesign& design, const Envelope& envelope) { return Builder(design, envelope).Build(); }

}  // namespace tools::coursegen
