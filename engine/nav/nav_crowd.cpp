#include "engine/nav/nav_crowd.h"

#include <algorithm>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

namespace engine::nav {

namespace {
// How far from the mesh a destination may be: a target in mid-jump or on a ledge above is
// still chased to the ground under it.
constexpr float kReach[3] = {2.0f, 4.0f, 2.0f};
// A destination that moved less than this, or than this share of the way to it, keeps the
// current path: a far chaser's heading hardly turns when its target steps aside, and every new
// path also throws away the agent's walls, which cost the most to find again.
constexpr float kReplan = 0.25f;
constexpr float kReplanShare = 0.13f;
// The crowd steers at most this often; in between, agents go on at the velocity it last chose.
constexpr float kStep = 1.0f / 30.0f;
constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                    DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
}  // namespace

NavCrowd::NavCrowd(NavMeshPtr mesh) : mesh_(std::move(mesh)), crowd_(dtAllocCrowd()), slots_(kMaxAgents) {
    // The 1.0 is the largest agent radius the crowd is sized for. The crowd keeps a raw pointer to
    // the mesh, which the mesh_ member keeps alive until after the destructor body has freed the
    // crowd.
    crowd_->init(kMaxAgents, 1.0f, mesh_->detour());
    // Avoidance sampling kept coarse: enemies only need not to walk through each other.
    dtObstacleAvoidanceParams params = *crowd_->getObstacleAvoidanceParams(0);
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &params);
}

NavCrowd::~NavCrowd() {
    dtFreeCrowd(crowd_);
}

int NavCrowd::Add(const glm::vec3& at, const AgentSettings& s) {
    const auto onMesh = mesh_->Nearest(at, 1.0f, 2.0f);
    if (!onMesh) return -1;
    dtCrowdAgentParams p{};
    p.radius = s.radius;
    p.height = s.height;
    p.maxAcceleration = s.acceleration;
    p.maxSpeed = s.speed;
    p.collisionQueryRange = s.radius * 12.0f;
    p.pathOptimizationRange = s.radius * 30.0f;
    p.separationWeight = s.separation;
    p.updateFlags = kSteering;
    const int id = crowd_->addAgent(&onMesh->x, &p);
    if (id < 0) return -1;
    slots_[static_cast<std::size_t>(id)] = Slot{.speed = s.speed};
    return id;
}

void NavCrowd::Remove(int id) {
    if (!active(id)) return;
    crowd_->removeAgent(id);
    slots_[static_cast<std::size_t>(id)] = Slot{};
}

bool NavCrowd::active(int id) const {
    if (id < 0 || id >= kMaxAgents) return false;
    const dtCrowdAgent* a = crowd_->getAgent(id);
    return a && a->active;
}

int NavCrowd::count() const {
    int n = 0;
    for (int i = 0; i < kMaxAgents; ++i) n += active(i) ? 1 : 0;
    return n;
}

void NavCrowd::Request(int id) {
    Slot& slot = slots_[static_cast<std::size_t>(id)];
    // The zero velocity request replaces Detour's move target, so resuming has to ask for the path
    // again from slot.destination.
    if (slot.stopped) {
        const float zero[3] = {0, 0, 0};
        crowd_->requestMoveVelocity(id, zero);
        return;
    }
    if (!slot.hasDestination) return;
    dtPolyRef ref = 0;
    glm::vec3 target(0.0f);
    const dtQueryFilter* filter = crowd_->getFilter(0);
    // The search can succeed and still find no polygon, leaving ref at 0, so both are checked.
    // Returning early leaves the current request and slot.requested as they were.
    if (dtStatusFailed(crowd_->getNavMeshQuery()->findNearestPoly(&slot.destination.x, kReach, filter, &ref,
                                                                  &target.x)) ||
        !ref)
        return;
    crowd_->requestMoveTarget(id, ref, &target.x);
    slot.requested = slot.destination;
}

bool NavCrowd::SetDestination(int id, const glm::vec3& to) {
    if (!active(id)) return false;
    Slot& slot = slots_[static_cast<std::size_t>(id)];
    const float* at = crowd_->getAgent(id)->npos;
    const float away = glm::length(slot.requested - glm::vec3(at[0], at[1], at[2]));
    const bool fresh =
        !slot.hasDestination || glm::length(to - slot.requested) > std::max(kReplan, kReplanShare * away);
    slot.destination = to;
    slot.hasDestination = true;
    if (fresh && !slot.stopped) Request(id);
    const dtCrowdAgent* a = crowd_->getAgent(id);
    return a->targetState != DT_CROWDAGENT_TARGET_FAILED;
}

void NavCrowd::SetSpeed(int id, float speed) {
    if (!active(id)) return;
    // Detour takes the whole parameter block, so the current one is copied and only the speed
    // changed.
    dtCrowdAgentParams p = crowd_->getAgent(id)->params;
    p.maxSpeed = speed < 0.0f ? 0.0f : speed;
    crowd_->updateAgentParameters(id, &p);
    slots_[static_cast<std::size_t>(id)].speed = p.maxSpeed;
}

void NavCrowd::SetStopped(int id, bool stopped) {
    if (!active(id)) return;
    Slot& slot = slots_[static_cast<std::size_t>(id)];
    // Repeating the same state must not reach Request, which would plan the path again on every
    // call.
    if (slot.stopped == stopped) return;
    slot.stopped = stopped;
    Request(id);
}

void NavCrowd::SetIdle(int id, bool idle) {
    if (!active(id)) return;
    dtCrowdAgentParams p = crowd_->getAgent(id)->params;
    p.updateFlags = idle ? 0 : kSteering;
    crowd_->updateAgentParameters(id, &p);
}

bool NavCrowd::stopped(int id) const {
    return active(id) && slots_[static_cast<std::size_t>(id)].stopped;
}

glm::vec3 NavCrowd::position(int id) const {
    if (!active(id)) return glm::vec3(0.0f);
    const dtCrowdAgent* a = crowd_->getAgent(id);
    const float* p = a->npos;
    const float* v = a->vel;
    // Where it has walked since the last step, so a body moves every frame.
    return glm::vec3(p[0], p[1], p[2]) + glm::vec3(v[0], 0.0f, v[2]) * pending_;
}

glm::vec3 NavCrowd::velocity(int id) const {
    if (!active(id)) return glm::vec3(0.0f);
    const float* v = crowd_->getAgent(id)->vel;
    return {v[0], v[1], v[2]};
}

void NavCrowd::Update(float dt) {
    if (dt <= 0.0f) return;
    pending_ += dt;
    // A little short of the step still steps: two 60 Hz frames add up to a hair under it.
    if (pending_ < kStep * 0.99f) return;
    crowd_->update(pending_, nullptr);
    pending_ = 0.0f;
}

}  // namespace engine::nav
