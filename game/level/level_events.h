#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/signal.h"
#include "game/base/death_cause.h"
#include "game/base/singleton_game.h"

namespace engine::scene {
class Object;
class Transform;
}  // namespace engine::scene

namespace game::level {

// What the course's items report to the rest of the scene: one object per course scene, which
// the scene's wiring subscribes to (the player, the HUD, the popups). Items look it up with
// Existing(): without one (a bare test scene) they report to nobody.
class LevelEvents : public frame::SingletonGame<LevelEvents> {
  public:
    engine::core::Signal<frame::DeathCause> PlayerKilled;               // the player was killed, and by what
    engine::core::Signal<engine::scene::Transform&> CheckPointReached;  // the point to come back to
    engine::core::Signal<engine::scene::Transform&> StartPlaced;        // the course's start
    engine::core::Signal<engine::scene::Transform*&> AskPlayerBody;     // where coins fly, enemies run
    engine::core::Signal<engine::scene::Transform*&> AskPlayerTarget;   // the point on it a boss aims at
    engine::core::Signal<bool&> AskPlayerDead;                          // enemies let go meanwhile
    engine::core::Signal<int> GoldCollected;                            // the gold of one coin
    engine::core::Signal<> ChestClaimed;                                // a chest's coins were taken
    engine::core::Signal<int> SkinClaimed;                              // the skin the win will offer
    engine::core::Signal<int> TutorialEntered;                          // the tip's id
    // The course is won: the finish touched, the last fight enemy dead, the boss's egg taken.
    // The win is stored at this moment.
    engine::core::Signal<> Won;
    // The end screens' moment: at once at a finish, a moment after a fight's last enemy.
    engine::core::Signal<> Finished;
    // A pooled "FloatText" spawned over a point, with its message and scale.
    engine::core::Signal<engine::scene::Object&, const glm::vec3&, const std::string&, float>
        FloatTextSpawned;
};

}  // namespace game::level
