#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/nav_mesh.h"

class dtCrowd;

namespace engine::nav {

struct AgentSettings {
    float radius = 0.45f;  // how far apart agents keep (separation and avoidance)
    float height = 1.8f;
    float speed = 3.5f;          // units per second
    float acceleration = 20.0f;  // units per second squared
    float separation = 2.0f;     // how hard agents push apart
};

// Agents walking one mesh with DetourCrowd: each steers along a path to its destination,
// keeps apart from the others and avoids them. Ids are stable until removed.
class NavCrowd {
  public:
    static constexpr int kMaxAgents = 32;

    explicit NavCrowd(NavMeshPtr mesh);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // Puts an agent on the mesh near `at`; -1 when `at` is off the mesh or the crowd is full.
    int Add(const glm::vec3& at, const AgentSettings& settings);
    void Remove(int id);

    // Heads for the mesh point nearest `to`. Asking again for about the same point, or for one
    // that moved little beside how far away it is, keeps the path in hand instead of planning it
    // anew. False when `to` is nowhere near the mesh.
    bool SetDestination(int id, const glm::vec3& to);
    void SetSpeed(int id, float speed);
    // A stopped agent stands where it is and keeps its destination for when it goes on.
    void SetStopped(int id, bool stopped);
    bool stopped(int id) const;
    // An agent that has never had a destination wants no speed: its avoidance can only pick
    // standing still. Idle, the crowd skips working that out; where it and every other agent
    // walk stays the same to the bit, and others still push it as before.
    void SetIdle(int id, bool idle);

    // Where the agent is now: its last step's place and what it walked since at that step's velocity.
    glm::vec3 position(int id) const;
    glm::vec3 velocity(int id) const;
    bool active(int id) const;
    int count() const;

    // Moves every agent by `dt` seconds. The crowd steers (paths, avoidance, pushes) once
    // every 1/30 s of time passed, which at 60 frames a second halves its cost; in between each
    // agent walks on at its velocity (see position).
    void Update(float dt);

    const NavMesh& mesh() const { return *mesh_; }

  private:
    struct Slot {
        bool hasDestination = false;
        bool stopped = false;
        glm::vec3 destination{0.0f};
        glm::vec3 requested{0.0f};
        float speed = 0.0f;
    };
    void Request(int id);

    NavMeshPtr mesh_;
    dtCrowd* crowd_ = nullptr;
    std::vector<Slot> slots_;
    float pending_ = 0.0f;  // seconds passed since the last step
};

}  // namespace engine::nav
