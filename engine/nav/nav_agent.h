#pragma once
#include <glm/glm.hpp>

#include "engine/nav/nav_crowd.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine::nav {

class NavSurface;

// Walks its object over the scene's NavSurface: a destination, a speed and a stopped flag.
// The object's position follows the agent every frame, facing where it walks. Joins the
// surface when first enabled (settings set before then apply), leaves it when disabled.
class NavAgent : public scene::Behaviour {
  public:
    AgentSettings settings;
    bool turnToVelocity = true;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetDestination(const glm::vec3& to);
    void SetSpeed(float speed);
    float speed() const { return settings.speed; }
    void SetStopped(bool stopped);
    bool isStopped() const { return stopped_; }
    glm::vec3 velocity() const;
    // On a surface's mesh (false when placed off it or when there is no surface).
    bool onMesh() const;
    // Until it is first given somewhere to go: idle in the crowd (see NavCrowd::SetIdle).
    void SetAsleep(bool asleep);

    // Called by the surface after it moved the crowd.
    void Follow(const NavCrowd& crowd);
    int agentId() const { return id_; }

  private:
    void Join();
    void Leave();
    NavCrowd* crowd() const;

    scene::Handle<NavSurface> surface_;
    int id_ = -1;
    bool stopped_ = false;
    bool asleep_ = false;
    bool hasDestination_ = false;
    glm::vec3 destination_{0.0f};
};

}  // namespace engine::nav
