/*
 * Owns the crowd for a mesh and, once a frame, steps it and has each attached agent copy its new
 * position from it.
 */
#include "engine/nav/nav_surface.h"

#include "engine/core/clock.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::nav {

void NavSurface::SetMesh(NavMeshPtr mesh) {
    mesh_ = std::move(mesh);
    crowd_ = mesh_ ? std::make_unique<NavCrowd>(mesh_) : nullptr;
    // The ids of the old crowd mean nothing in the new one, so the handles are emptied along with
    // it.
    agents_.assign(NavCrowd::kMaxAgents, {});
}

void NavSurface::Attach(int id, NavAgent* agent) {
    if (id >= 0 && static_cast<std::size_t>(id) < agents_.size())
        agents_[static_cast<std::size_t>(id)] = agent;
}

void NavSurface::Detach(int id) {
    if (id >= 0 && static_cast<std::size_t>(id) < agents_.size())
        agents_[static_cast<std::size_t>(id)].Reset();
}

void NavSurface::LateUpdate() {
    if (!crowd_) return;
    crowd_->Update(core::Clock::Get().DeltaTime());
    // Runs after the step so agents read this frame's positions; empty slots and agents that are
    // gone give null and are skipped.
    for (const auto& handle : agents_)
        if (NavAgent* agent = handle.Get()) agent->Follow(*crowd_);
}

NavSurface* NavSurface::Find() {
    return scene::World::Get().FindObjectOfType<NavSurface>();
}

}  // namespace engine::nav
