#pragma once
#include <memory>
#include <vector>

#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine::nav {

class NavAgent;

// The walkable ground of a scene: holds its mesh and the crowd of agents on it, and moves the
// crowd once a frame after every behaviour's Update has had its say (destinations, stops).
class NavSurface : public scene::Behaviour {
  public:
    // Sets the mesh; the crowd is made anew (agents already on an old mesh are dropped).
    void SetMesh(NavMeshPtr mesh);
    const NavMesh* mesh() const { return mesh_.get(); }
    NavMeshPtr sharedMesh() const { return mesh_; }
    NavCrowd* crowd() const { return crowd_.get(); }

    void LateUpdate() override;

    // The agent behind crowd slot `id`, moved with the crowd every frame.
    void Attach(int id, NavAgent* agent);
    void Detach(int id);

    // The first active surface of the world, or null.
    static NavSurface* Find();

  private:
    NavMeshPtr mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<scene::Handle<NavAgent>> agents_;  // by crowd slot
};

}  // namespace engine::nav
