#pragma once
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/behaviour.h"

namespace engine::scene {
class World;
}  // namespace engine::scene
namespace game::frame {
class CourseEnd;
}  // namespace game::frame
namespace game::modes {
class ElderDragon;
}  // namespace game::modes
namespace game::level {
class LevelEvents;
}  // namespace game::level
namespace game::ui {
struct AdRequests;
class PopupSettings;
}  // namespace game::ui

namespace content::scenes {

// The subscriptions that connect one scene's parts, made at the end of the scene's build
// (before any of them wakes) and ended with the scene. Each scene's wiring stands in one
// function: WireMenuScene, WireGameScene.
class SceneWiring : public engine::scene::Behaviour {
  public:
    engine::core::Connections connections;
};

// A "SceneWiring" object for the scene being built.
engine::core::Connections& AddSceneWiring(engine::scene::World& world);

// A screen's ad requests answered by the ad manager and the interstitial placements; the
// death popup's placements read the course's hearts.
void WireAds(game::ui::AdRequests& ads, engine::core::Connections& wiring);
// The menu's money panel shows the stored money again after a purchase or a grant.
void ShowMoney();
// The confirmation box tells why something cannot be done yet.
void ShowMessage(const std::string& text);
// A settings popup's joystick-drag panel, and the settings hub's reports to the player.
void WireSettings(engine::scene::World& world, engine::core::Connections& wiring);

// The menu's calendar, map, leaderboard and challenges; the course's challenge listeners.
void WireProgressMenu(engine::scene::World& world, engine::core::Connections& wiring);
void WireProgressCourse(engine::scene::World& world, engine::core::Connections& wiring);
// The course's end: the finish, the stored win, the steps before the win screen (skin claim,
// ad skins' offer, rating prompt) and the win screen, for parkour, fight and boss courses.
void WireCourseEnd(engine::scene::World& world, game::frame::CourseEnd& end,
                   engine::core::Connections& wiring);
// The boss course's dragon ends the course once it has died (WireDragon, for each dragon of
// the course when it starts).
void WireBoss(engine::scene::World& world, engine::core::Connections& wiring);
void WireDragon(game::modes::ElderDragon& dragon, engine::core::Connections& wiring);
// What the progression screens of either scene ask: the money panel, the notice box, the
// session's play time.
void WireProgressScreens(engine::scene::World& world, engine::core::Connections& wiring);
// The menu's gate to the boss course.
void WireBossMenu(engine::scene::World& world, engine::core::Connections& wiring);
// The run clock reads the run's time and the ghost's lead.
void WireRunClock(engine::scene::World& world, engine::core::Connections& wiring);
// The course's items reach the player, the HUD and the run's counters.
void WireLevel(game::level::LevelEvents& level, engine::core::Connections& wiring);

void WireMenuScene(engine::scene::World& world);
void WireGameScene(engine::scene::World& world);

}  // namespace content::scenes
