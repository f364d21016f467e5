/*
 * Ties a scene object to one agent in a NavSurface's crowd. The wanted speed, stop flag, sleep
 * flag and destination are kept here as well as passed on, so they can be set before joining and
 * are replayed on every join. Movement comes back the other way: the surface calls Follow, which
 * copies the agent's place to the object.
 */
#include "engine/nav/nav_agent.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/nav/nav_surface.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine::nav {

NavCrowd* NavAgent::crowd() const {
    NavSurface* s = surface_.Get();
    return s ? s->crowd() : nullptr;
}

void NavAgent::Join() {
    // An id without a crowd is left over from a surface that has gone, so it is dropped and a new
    // one sought.
    if (id_ >= 0 && crowd()) return;
    id_ = -1;
    NavSurface* s = NavSurface::Find();
    if (!s || !s->crowd()) return;
    surface_ = s;
    id_ = s->crowd()->Add(transform().position(), settings);
    if (id_ < 0) return;
    s->Attach(id_, this);
    // Stopped goes in before the destination: the crowd then stores the destination without
    // planning a path until the agent is released.
    s->crowd()->SetStopped(id_, stopped_);
    if (asleep_) s->crowd()->SetIdle(id_, true);
    if (hasDestination_) s->crowd()->SetDestination(id_, destination_);
}

void NavAgent::Leave() {
    if (NavCrowd* c = crowd(); c && id_ >= 0) {
        c->Remove(id_);
        surface_->Detach(id_);
    }
    // Cleared even when the surface has gone, so a second Leave, from OnDestroy after OnDisable,
    // does nothing.
    id_ = -1;
}

// The surface may be built in the same frame as its agents: joining waits for Start.
void NavAgent::OnEnable() {
    if (id_ < 0 && surface_.alive()) Join();
}
void NavAgent::Start() {
    Join();
}
void NavAgent::OnDisable() {
    Leave();
}
void NavAgent::OnDestroy() {
    Leave();
}

void NavAgent::SetAsleep(bool asleep) {
    asleep_ = asleep;
    if (NavCrowd* c = crowd(); c && id_ >= 0) c->SetIdle(id_, asleep);
}

void NavAgent::SetDestination(const glm::vec3& to) {
    destination_ = to;
    hasDestination_ = true;
    if (NavCrowd* c = crowd(); c && id_ >= 0) c->SetDestination(id_, to);
}

void NavAgent::SetSpeed(float speed) {
    // Kept in settings too, because Join hands those to the crowd.
    settings.speed = speed;
    if (NavCrowd* c = crowd(); c && id_ >= 0) c->SetSpeed(id_, speed);
}

void NavAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    if (NavCrowd* c = crowd(); c && id_ >= 0) c->SetStopped(id_, stopped);
}

glm::vec3 NavAgent::velocity() const {
    NavCrowd* c = crowd();
    return c && id_ >= 0 ? c->velocity(id_) : glm::vec3(0.0f);
}

bool NavAgent::onMesh() const {
    NavCrowd* c = crowd();
    return c && id_ >= 0 && c->active(id_);
}

void NavAgent::Follow(const NavCrowd& c) {
    if (!c.active(id_)) return;
    transform().SetPosition(c.position(id_));
    const glm::vec3 v = c.velocity(id_);
    // Below 0.2 units/s (0.04 squared) the heading is mostly noise, so the object keeps its
    // facing. Yaw 0 faces +Z; a velocity along +X gives 90 degrees.
    if (turnToVelocity && v.x * v.x + v.z * v.z > 0.04f)
        transform().SetRotation(glm::angleAxis(std::atan2(v.x, v.z), glm::vec3(0, 1, 0)));
}

}  // namespace engine::nav
