#pragma once
#include "engine/core/signal.h"

namespace engine::scene {
class World;
}  // namespace engine::scene

namespace content::scenes {

// The menu's skins and pets buttons open their shops, whose rewarded ads the ad manager answers.
void WireShopMenu(engine::scene::World& world, engine::core::Connections& wiring);
// A purchase in either shop shows the money panel's new amount.
void WireShopMoney(engine::scene::World& world, engine::core::Connections& wiring);
// The course end's skin offers ask the ad manager for their rewarded ads (their turns are
// the course end's, WireCourseEnd).
void WireShopCourseEnd(engine::scene::World& world, engine::core::Connections& wiring);

}  // namespace content::scenes
