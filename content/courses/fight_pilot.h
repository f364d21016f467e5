#pragma once
#include <vector>

#include "content/courses/pilot.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/handle.h"

namespace content::courses {

// Plays a fight course: walks the navigation mesh to the nearest TNT block still standing,
// veering away from enemies that come close, and once the safe zone opens goes to stand in
// its middle until every enemy has followed it in.
class FightPilot : public Pilot {
  public:
    // `course` is the built course's root (its TNT, safe zone and enemies are found under it).
    FightPilot(engine::scene::ObjectHandle course, engine::nav::NavMeshPtr mesh);

    void Drive(const engine::kit::Character& character, engine::input::Input& input, float dt) override;
    void Resync(const glm::vec3& feet) override;
    bool stuck() const override { return stuck_; }
    std::size_t stepIndex() const override { return found_; }

    static constexpr float kGiveUp = 60.0f;  // seconds without a TNT block or an enemy down

  private:
    bool Goal(const glm::vec3& feet, glm::vec3& goal, bool& inZone);
    void Plan(const glm::vec3& feet, const glm::vec3& goal);
    // The way `dir` bent round the enemies near it; `retreat` is away from the nearest one
    // ahead (zero if none).
    glm::vec3 Evade(const glm::vec3& feet, glm::vec3 dir, glm::vec3& retreat) const;

    engine::scene::ObjectHandle course_;
    engine::nav::NavMeshPtr mesh_;
    std::vector<glm::vec3> path_;
    std::size_t corner_ = 0;
    glm::vec3 planned_{0.0f};
    float sincePlan_ = 0.0f;
    float sinceProgress_ = 0.0f;
    std::size_t found_ = 0;
    int alive_ = -1;
    bool stuck_ = false;
    bool hasLast_ = false;
    glm::vec3 last_{0.0f};
};

}  // namespace content::courses
