#pragma once
#include <optional>
#include <vector>

#include "content/courses/pilot.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/handle.h"

namespace game::level {
class Item_SafeZone;
class Item_Tnt;
}  // namespace game::level
namespace game::modes {
class EnemyFight;
}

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
    // The course's TNT, enemies and safe zone in the order a search of its tree finds them,
    // looked up once rather than every frame. A piece that dies (or a behaviour that comes or
    // goes anywhere) has them looked up again, so no handle outlives what it names.
    struct Pieces {
        std::vector<engine::scene::Handle<game::level::Item_Tnt>> tnt;
        std::vector<engine::scene::Handle<game::modes::EnemyFight>> enemies;
        engine::scene::Handle<game::level::Item_SafeZone> zone;
        std::size_t behaviours = 0;  // the world's count when they were looked up
        bool found = false;
    };
    // False when the course is gone.
    bool Refresh();
    // A TNT block still standing, with a bound its walk can only be longer than.
    struct Candidate {
        std::size_t index;
        glm::vec3 at;
        int guards;
        float bound;
    };

    bool Goal(const glm::vec3& feet, glm::vec3& goal, bool& inZone);
    void Plan(const glm::vec3& feet, const glm::vec3& goal);
    // The way `dir` bent round the enemies near it; `retreat` is away from the nearest one
    // ahead (zero if none).
    glm::vec3 Evade(const glm::vec3& feet, glm::vec3 dir, glm::vec3& retreat) const;

    engine::scene::ObjectHandle course_;
    engine::nav::NavMeshPtr mesh_;
    Pieces pieces_;
    std::vector<Candidate> candidates_;  // kept between frames: no allocation per frame
    // Where walks to each TNT block end, by its place in pieces_.tnt.
    struct End {
        glm::vec3 at{0.0f};
        std::optional<glm::vec3> walk;
        bool known = false;
    };
    std::vector<End> ends_;
    // The walk Goal found to the goal it chose, which Plan takes instead of asking again.
    std::vector<glm::vec3> goalWalk_;
    glm::vec3 goalWalkFrom_{0.0f}, goalWalkTo_{0.0f};
    bool hasGoalWalk_ = false;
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
