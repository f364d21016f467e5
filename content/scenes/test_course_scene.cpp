/*
 * Assembles the movement course: pools and sound, then the blocks, then the player at the start
 * the course reports. Touching the death area calls Death on the player, and the hub's death
 * signal starts a routine that waits and calls Reborn.
 */
#include "content/scenes/test_course_scene.h"

#include "content/courses/test_course.h"
#include "content/scenes/player_rig.h"
#include "content/scenes/scene_kit.h"
#include "content/scenes/scene_wiring.h"
#include "engine/routine/routine.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/player/player_callback.h"
#include "game/player/steve_controller.h"
#include "game/sound/add_sound_manager.h"

namespace content::scenes {

namespace {
// The course has no death popup: a death brings the player back at the start a moment later.
engine::routine::Routine RebornSoon() {
    co_await engine::routine::WaitSeconds(1.0);
    // The player is looked up again after the one-second wait, since it may have gone in the
    // meantime.
    if (auto* player = game::player::SteveController::Existing()) player->Reborn();
}
}  // namespace

void BuildTestCourseScene(engine::scene::World& world) {
    engine::scene::World::BuildScope scope(world);
    AddPools(world);
    game::sound::AddSoundManager(world);
    const courses::TestCourse course = courses::BuildTestCourse(world);
    engine::scene::Object* player = BuildPlayer(world, course.start, 0.0f);
    if (auto* area = world.Find("DeathArea"))
        if (auto* death = area->GetBehaviour<courses::TestCourseDeathArea>())
            death->onPlayer = [](engine::scene::Object&) {
                if (auto* p = game::player::SteveController::Existing()) p->Death();
            };
    // Searched for after the player is built, inactive objects included. Without a hub no rebirth
    // is wired.
    auto* hub = world.FindObjectOfType<game::player::PlayerCallback>(true);
    if (hub)
        AddSceneWiring(world) +=
            hub->PlayerDeathCallback.Subscribe([h = engine::scene::Handle<game::player::SteveController>(
                                                    player->GetBehaviour<game::player::SteveController>())] {
                if (auto* c = h.Get()) engine::routine::Scheduler::Get().Start(*c, RebornSoon());
            });
}

}  // namespace content::scenes
