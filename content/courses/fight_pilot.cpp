#include "content/courses/fight_pilot.h"

#include <algorithm>
#include <limits>

#include "engine/input/input.h"
#include "engine/kit/character.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/item_safe_zone.h"
#include "game/level/item_tnt.h"
#include "game/modes/enemy_fight.h"

namespace content::courses {

namespace {

constexpr float kCornerReach = 0.45f;  // a path corner counts as passed this close (flat)
constexpr float kReplan = 0.5f;        // seconds between two plans
constexpr float kWary = 5.0f;          // enemies closer than this push the way aside
constexpr float kHeels = 2.0f;         // an enemy behind this close pushes too
constexpr float kGuarded = 5.0f;       // a TNT block with an enemy this close is guarded
constexpr float kZoneMiddle = 0.8f;    // standing this close to the zone's middle is in it
constexpr float kTeleport = 2.5f;
constexpr float kGuardCost = 40.0f;  // the walk a guarded TNT block counts as longer
constexpr float kRounding = 0.01f;   // blocks: a walk's length, summed leg by leg, may fall short by
constexpr float kNoWalk = 1000.0f;   // what a block without a walk counts as, beyond its distance

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

float PathLength(const std::vector<glm::vec3>& path) {
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
    return total;
}

}  // namespace

FightPilot::FightPilot(engine::scene::ObjectHandle course, engine::nav::NavMeshPtr mesh)
    : course_(std::move(course)), mesh_(std::move(mesh)) {}

void FightPilot::Resync(const glm::vec3& feet) {
    path_.clear();
    corner_ = 0;
    sincePlan_ = kReplan;
    last_ = feet;
}

bool FightPilot::Refresh() {
    engine::scene::Object* root = course_.Get();
    if (!root) return false;
    const std::size_t behaviours = root->world().behaviourCount();
    bool stale =
        !pieces_.found || behaviours != pieces_.behaviours || (pieces_.zone.id().valid() && !pieces_.zone);
    for (const auto& t : pieces_.tnt) stale = stale || !t;
    for (const auto& e : pieces_.enemies) stale = stale || !e;
    if (!stale) return true;
    pieces_ = Pieces{};
    ends_.clear();
    std::vector<game::level::Item_Tnt*> tnt;
    root->GetBehavioursInChildren(tnt, true);
    pieces_.tnt.assign(tnt.begin(), tnt.end());
    std::vector<game::modes::EnemyFight*> enemies;
    root->GetBehavioursInChildren(enemies, true);
    pieces_.enemies.assign(enemies.begin(), enemies.end());
    pieces_.zone = root->GetBehaviourInChildren<game::level::Item_SafeZone>(true);
    pieces_.behaviours = behaviours;
    pieces_.found = true;
    return true;
}

bool FightPilot::Goal(const glm::vec3& feet, glm::vec3& goal, bool& inZone) {
    inZone = false;
    hasGoalWalk_ = false;
    if (!Refresh()) return false;
    int alive = 0;
    for (const auto& e : pieces_.enemies) alive += e->isDeath() ? 0 : 1;
    std::size_t found = 0;
    for (const auto& t : pieces_.tnt) found += t->object().activeSelf() ? 0 : 1;
    if (found != found_ || alive != alive_) sinceProgress_ = 0.0f;
    found_ = found;
    alive_ = alive;

    // The nearest block by the walk, not as the crow flies: cover and gaps lie between. A
    // walk is never shorter than the straight line between its ends, so blocks are weighed
    // nearest first by that bound and a block whose bound is already beaten is never walked:
    // the choice is the one walking to every block would make.
    if (ends_.size() != pieces_.tnt.size()) ends_.assign(pieces_.tnt.size(), End{});
    std::vector<Candidate>& order = candidates_;
    order.clear();
    for (std::size_t i = 0; i < pieces_.tnt.size(); ++i) {
        const game::level::Item_Tnt* t = pieces_.tnt[i].Get();
        if (!t->object().activeSelf()) continue;
        const glm::vec3 at = t->transform().position();
        // A block an enemy stands by is left for later: the others first, or it moves off.
        int guards = 0;
        for (const auto& e : pieces_.enemies)
            if (!e->isDeath() && glm::length(Flat(e->transform().position() - at)) < kGuarded) ++guards;
        order.push_back({i, at, guards, 0.0f});
    }
    // The last block standing is the goal, however far the walk.
    if (order.size() == 1) {
        goal = order.front().at;
        return true;
    }
    const std::optional<glm::vec3> start = mesh_ ? mesh_->WalkEnd(feet) : std::nullopt;
    for (Candidate& c : order) {
        // A block stays put: where its walks end is looked up again only if it moved.
        End& end = ends_[c.index];
        if (!end.known || end.at != c.at) end = {c.at, mesh_ ? mesh_->WalkEnd(c.at) : std::nullopt, true};
        // Without both ends there is no walk, and the count is exact.
        c.bound = start && end.walk ? glm::length(*end.walk - *start) - kRounding
                                    : kNoWalk + glm::length(c.at - feet);
        for (int g = 0; g < c.guards; ++g) c.bound += kGuardCost;
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Candidate& a, const Candidate& b) { return a.bound < b.bound; });
    float best = std::numeric_limits<float>::max();
    std::size_t bestIndex = 0;
    for (const Candidate& c : order) {
        if (c.bound > best) break;
        auto walk = mesh_ ? mesh_->FindPath(feet, c.at) : std::vector<glm::vec3>{};
        float length = walk.empty() ? kNoWalk + glm::length(c.at - feet) : PathLength(walk);
        for (int g = 0; g < c.guards; ++g) length += kGuardCost;
        // Ties go to the block found first, as a walk over every block in turn would leave them.
        if (length < best || (length == best && c.index < bestIndex)) {
            best = length;
            bestIndex = c.index;
            goal = c.at;
            goalWalk_ = std::move(walk);
            hasGoalWalk_ = true;
        }
    }
    if (best < std::numeric_limits<float>::max()) {
        goalWalkFrom_ = feet;
        goalWalkTo_ = goal;
        return true;
    }
    const game::level::Item_SafeZone* zone = pieces_.zone.Get();
    if (!zone || !zone->object().activeSelf()) return false;
    goal = zone->transform().position();
    inZone = glm::length(Flat(goal - feet)) < kZoneMiddle;
    return true;
}

void FightPilot::Plan(const glm::vec3& feet, const glm::vec3& goal) {
    if (hasGoalWalk_ && feet == goalWalkFrom_ && goal == goalWalkTo_)
        path_ = std::move(goalWalk_);
    else
        path_ = mesh_ ? mesh_->FindPath(feet, goal) : std::vector<glm::vec3>{};
    hasGoalWalk_ = false;
    if (path_.empty()) path_ = {feet, goal};  // off the mesh (on a crate): straight there
    corner_ = 1;
    planned_ = goal;
    sincePlan_ = 0.0f;
}

glm::vec3 FightPilot::Evade(const glm::vec3& feet, glm::vec3 dir, glm::vec3& retreat) const {
    engine::scene::Object* root = course_.Get();
    if (!root || !root->activeInHierarchy()) return dir;
    float nearestAhead = kWary;
    for (const auto& handle : pieces_.enemies) {
        // Only those in the active part of the course, as a search of its live tree sees them.
        const game::modes::EnemyFight* e = handle.Get();
        if (!e || !e->object().activeInHierarchy() || e->isDeath()) continue;
        const glm::vec3 away = Flat(feet - e->transform().position());
        const float d = glm::length(away);
        if (d < 1e-3f || d > kWary) continue;
        const glm::vec3 out = away / d;
        const float near = (kWary - d) / kWary;
        if (glm::dot(out, dir) > 0.0f) {
            // One behind is outrun, unless it is at the heels.
            if (d < kHeels) dir += out * near * 2.0f;
            continue;
        }
        // One ahead is passed on the side the way already leans to, with room to spare.
        if (d < nearestAhead) {
            nearestAhead = d;
            retreat = out;
        }
        glm::vec3 side(-out.z, 0.0f, out.x);
        if (glm::dot(side, dir) < 0.0f) side = -side;
        dir += (out + side * 1.5f) * near * 3.0f;
    }
    return dir;
}

void FightPilot::Drive(const engine::kit::Character& c, engine::input::Input& in, float dt) {
    const glm::vec3 feet = c.simulatedPosition();
    if (hasLast_ && glm::length(feet - last_) > kTeleport) Resync(feet);
    hasLast_ = true;
    last_ = feet;
    sincePlan_ += dt;
    sinceProgress_ += dt;
    if (sinceProgress_ > kGiveUp) stuck_ = true;

    glm::vec3 goal(0.0f);
    bool inZone = false;
    if (!Goal(feet, goal, inZone) || inZone) {
        SteerStick(c, in, glm::vec3(0.0f), 0.0f);
        return;
    }
    if (path_.empty() || sincePlan_ > kReplan || glm::length(goal - planned_) > 0.5f) Plan(feet, goal);
    while (corner_ + 1 < path_.size() && glm::length(Flat(path_[corner_] - feet)) < kCornerReach) ++corner_;
    glm::vec3 dir = Flat(path_[std::min(corner_, path_.size() - 1)] - feet);
    if (glm::length(dir) < 1e-3f) dir = Flat(goal - feet);
    if (glm::length(dir) > 1e-3f) dir = glm::normalize(dir);
    // A dodge that would step off the walkable ground is no dodge.
    glm::vec3 retreat(0.0f);
    const glm::vec3 dodge = Evade(feet, dir, retreat);
    auto walkable = [&](const glm::vec3& d) {
        return glm::length(d) > 1e-3f && (!mesh_ || mesh_->Nearest(feet + glm::normalize(d) * 0.8f, 0.5f));
    };
    if (walkable(dodge)) {
        dir = dodge;
    } else if (const glm::vec3 other = glm::reflect(dodge, dir); walkable(other)) {
        dir = other;  // the edge is on that side: pass on the other
    } else if (walkable(retreat)) {
        dir = retreat;  // no room to pass (a bridge): back off to where there is
    }
    SteerStick(c, in, dir, 1.0f);
    // Walked into something the mesh goes round (a crate after a dodge): hop it.
    if (c.isGrounded() && glm::length(Flat(c.velocity())) < 0.5f && sincePlan_ > 0.3f)
        in.PressButton(engine::input::VirtualButton::Jump);
}

}  // namespace content::courses
