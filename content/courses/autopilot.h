#pragma once
#include <memory>
#include <string>

#include "content/courses/pilot.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine::kit {
class Character;
}
namespace engine::platform {
class Engine;
}

namespace content::courses {

// Hands the player to the course bot inside the running game: once engaged, every frame
// the pilot writes the virtual stick and taps jump just as the on-screen controls do, in
// time for the character to read them. After a death it taps the death popup's respawn. It
// plays every course that follows until disengaged.
class Autopilot : public engine::scene::Behaviour {
  public:
    static constexpr float kRespawnDelay = 1.0f;  // seconds the death popup is up before the tap

    engine::scene::Handle<engine::kit::Character> character;
    std::unique_ptr<Pilot> pilot;

    // Puts an autopilot on the player (the object tagged "Player" carrying the character)
    // for the course in the scene. Returns an error message, or empty.
    static std::string Engage(engine::platform::Engine& engine);
    static void Disengage(engine::platform::Engine& engine);
    static bool Engaged();

    void OnDestroy() override;

  private:
    // Puts the pilot on the player of the scene's course (Engage without what it asks for).
    static std::string Take(engine::platform::Engine& engine);
    // Once the course it played is gone and another has come, plays that one.
    static void TakeNextCourse();
};

}  // namespace content::courses
