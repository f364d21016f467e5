#include "engine/nav/nav_surface.h"

#include "engine/core/clock.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::nav {

void NavSurface::SetMesh(NavMeshPtr mesh) {
    mesh_ = std::move(mesh);
    crowd_ = mesh_ ? std::make_unique<NavCrowd>(mesh_) : nullptr;
}

void NavSurface::LateUpdate() {
    if (!crowd_) return;
    crowd_->Update(core::Clock::Get().DeltaTime());
    for (NavAgent* agent : scene::World::Get().FindObjectsOfType<NavAgent>())
        if (agent->agentId() >= 0) agent->Follow(*crowd_);
}

NavSurface* NavSurface::Find() { return scene::World::Get().FindObjectOfType<NavSurface>(); }

}  // namespace engine::nav
