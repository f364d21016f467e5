#pragma once
#include <functional>
#include <string>

namespace engine::platform {
class Engine;
}

namespace services::game_services {

struct Player {
    std::string id;
    std::string name;
};

// The platform's game services (sign-in, leaderboards). Sign-in answers asynchronously, like
// the phone SDKs do: the callback runs on the thread that calls Poll (the main thread), at
// the earliest in the frame after the request.
class GameServices {
  public:
    using AuthCallback = std::function<void(bool signedIn)>;

    GameServices() = default;
    virtual ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    virtual void Authenticate(AuthCallback done) = 0;
    virtual bool authenticated() const = 0;
    // Meaningful once authenticated.
    virtual const Player& localPlayer() const = 0;
    virtual void Poll() = 0;

    // The services the game uses; null when none are installed. Services destroyed while
    // current uninstall themselves.
    static GameServices* Current();
    static void SetCurrent(GameServices* services);
};

// Polls the current game services (whichever they are then) once per frame, before Update.
void PollEachFrame(engine::platform::Engine& engine);

}  // namespace services::game_services
