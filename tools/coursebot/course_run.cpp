/*
 * Plays one registered course in a fresh engine, standing in for the game's player controller. A
 * small scene is loaded first, then handlers are wired to the level's events, and only then is the
 * course built, so events raised during the build are heard. The handlers share local variables
 * with the frame loop, which on each pass deals with death, measures enemies, lets the pilot set
 * the controls and advances one frame. After the loop the course's objects are counted, and those
 * counts decide whether a win is a completed run.
 */
#include "tools/coursebot/course_run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "content/courses/autopilot.h"
#include "content/courses/course_info.h"
#include "content/courses/pilot.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/kit/character.h"
#include "engine/physics/layers.h"
#include "engine/platform/engine.h"
#include "engine/pool/pool.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/base/pool_utils.h"
#include "game/base/tags.h"
#include "game/flow/game_manager.h"
#include "game/level/item_check_point.h"
#include "game/level/item_tnt.h"
#include "game/level/item_water.h"
#include "game/level/level_events.h"
#include "game/modes/elder_dragon.h"
#include "game/modes/enemy_fight.h"
#include "game/progression/first_run.h"
#include "game/ui/ui_prefabs.h"

namespace tools::coursebot {

namespace {

// The mobile scheme's input step: the left stick of the active device (the virtual stick
// the on-screen controls feed), analog, so a stick at the edge sprints.
engine::kit::MoveInput MobileMoveStep(engine::kit::Character& c) {
    const glm::vec2 v = engine::input::Input::Get().leftStick();
    // Raised on every input step, with false while the stick is centred.
    c.MovingCallback.Raise(v != glm::vec2(0.0f));
    return {v, true, false};
}

}  // namespace

RunResult PlayCourse(const std::string& name, double timeLimitSeconds, unsigned seed, Player who) {
    RunResult result;
    result.name = name;
    // Seeded before the engine and the course exist, so random draws made while building follow
    // from the seed as well.
    engine::core::Random::Seed(seed);
    // Declared ahead of the handles, connections and pilot, so those are destroyed first, while
    // the world is still there.
    engine::platform::Engine engine;
    // What the course's items reach for in the game scene: the pools with the templates they
    // spawn (a checkpoint's floating text), and the manager a skin pickup reports to, which
    // here loads no course of its own (the bot builds it below).
    game::ui::UiPrefabs::RegisterTemplates();
    engine.world().RegisterScene("CourseBot", [](engine::scene::World& world) {
        for (std::string_view pool : {game::frame::PoolUtils::kPools, game::frame::PoolUtils::kSoundPool})
            world.CreateObject(std::string(pool))->AddBehaviour<engine::pool::Pool>(std::string(pool));
        world.CreateObject("LevelEvents")->AddBehaviour<game::level::LevelEvents>();
        auto* manager = world.CreateObject("GameManager")->AddBehaviour<game::frame::GameManager>();
        manager->IsTest = true;
        manager->Catalogues = game::progression::FirstRun::Catalogues();
    });
    engine.world().LoadSceneNow("CourseBot");

    // What the player's controller does for the items: rebirth point, death, the body.
    engine::scene::ObjectHandle rebirth;
    // Empty until the character is created during the build below; the handlers test it for that
    // reason.
    engine::scene::Handle<engine::kit::Character> player;
    bool dead = false, won = false;
    std::set<const engine::scene::Transform*> touched;
    // Exists because the scene just loaded creates it, so this must stay after LoadSceneNow.
    game::level::LevelEvents& level = *game::level::LevelEvents::Existing();
    engine::core::Connections wiring;
    wiring += level.StartPlaced.Subscribe([&](engine::scene::Transform& t) {
        rebirth = &t.object();
        // If the start is placed before there is a character, only the rebirth point is kept, and
        // the build sets the body's position itself.
        if (auto* c = player.Get()) {
            c->Teleport(t.position());
            c->SetYaw(glm::degrees(glm::eulerAngles(t.rotation()).y));
        }
    });
    double time = 0.0;
    wiring += level.CheckPointReached.Subscribe([&](engine::scene::Transform& t) {
        rebirth = &t.object();
        // Touching a checkpoint again moves the rebirth point but adds no time. Touches of A at 10
        // s, B at 20 s and A at 25 s record 10 and 20, and the next rebirth is at A.
        if (touched.insert(&t).second) result.checkpointSeconds.push_back(time);
    });
    wiring += level.PlayerKilled.Subscribe([&] { dead = true; });
    // The Ask events are questions: the asker passes a variable by reference and the handler fills
    // in the answer.
    wiring += level.AskPlayerDead.Subscribe([&](bool& isDead) { isDead = dead; });
    wiring += level.AskPlayerBody.Subscribe(
        [&](engine::scene::Transform*& body) { body = player ? &player->transform() : nullptr; });
    // One event is one coin, whatever it is worth: pickups of 1 and 10 gold make 2 coins and 11
    // gold.
    wiring += level.GoldCollected.Subscribe([&](int gold) {
        ++result.coins;
        result.gold += gold;
    });
    wiring += level.Finished.Subscribe([&] { won = true; });
    // A skin pickup stands on the route: the run takes it on the way.
    wiring += level.SkinClaimed.Subscribe([&](int skin) { result.skinTaken = skin; });
    std::set<int> tutorials;
    wiring += level.TutorialEntered.Subscribe([&](int id) { tutorials.insert(id); });

    engine::scene::Object* course = nullptr;
    // The load: the template built and activated (its bodies, merged meshes and items).
    const auto loadStart = std::chrono::steady_clock::now();
    {
        // The scope closes before the load time is taken, so work done on closing it is part of
        // the measurement.
        engine::scene::World::BuildScope scope(engine.world());
        course = engine::scene::Templates::Instantiate(name);
        if (!course) {
            result.reason = "no course template";
            return result;
        }
        engine::scene::Object* body = engine.world().CreateObject("Player");
        body->SetTag(std::string(game::frame::Tags::Player));
        // On the player's layer, where enemies reach for it; like the game's rigs, it does
        // not collide with enemies or items.
        using game::frame::Layers;
        body->SetLayer(Layers::Player);
        auto* character = body->AddBehaviour<engine::kit::Character>();
        character->moveInputStep = MobileMoveStep;
        character->collisionMask =
            ~(engine::physics::LayerBit(Layers::Player) | engine::physics::LayerBit(Layers::Item) |
              engine::physics::LayerBit(Layers::Enemy));
        player = character;
        // Relies on the template's root carrying a CourseInfo with its definition set, as do the
        // lines after the load.
        body->transform().SetPosition(course->GetBehaviour<content::courses::CourseInfo>()->def->start);
    }
    result.loadMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart).count();
    auto* info = course->GetBehaviour<content::courses::CourseInfo>();
    // The boss course is won when the dragon's death reaches its victory.
    if (auto* dragon = course->GetBehaviourInChildren<game::modes::ElderDragon>())
        wiring += dragon->Defeated.Subscribe([&won] { won = true; });
    result.checkpointsInCourse = static_cast<int>(info->def->checkpoints.size());
    result.coinsInCourse = static_cast<int>(info->def->coins.size() + info->def->chests.size());
    // Counts distinct ids, to match the set the handler fills: panels with ids 1, 1 and 2 make 2.
    std::set<int> tutorialIds;
    for (const auto& t : info->def->tutorials) tutorialIds.insert(t.id);
    result.tutorialsInCourse = static_cast<int>(tutorialIds.size());
    std::unique_ptr<content::courses::Pilot> pilotOwner = content::courses::MakePilot(*info);
    content::courses::Pilot& pilot = *pilotOwner;
    if (info->def->fight) {
        result.tntInCourse = static_cast<int>(info->def->fight->tnt.size());
        result.enemiesInCourse = static_cast<int>(info->def->fight->enemies.size());
    }
    engine::input::Input& input = engine.input();
    // MobileMoveStep reads the stick of the active device, so touch has to be active for the
    // pilot's virtual stick to move the character.
    input.SetActiveDevice(engine::input::Device::Touch);

    // Collected once and used on every pass. Dead enemies stay in the list and are skipped through
    // isDeath().
    std::vector<game::modes::EnemyFight*> chasers;
    course->GetBehavioursInChildren(chasers, true);
    // Every frame adds the same fixed step, so all times in the result are game time and do not
    // depend on how fast the machine runs.
    const double dt = engine::core::TicksToSeconds(engine::core::kHeadlessFrameTicks);
    double deadFor = 0.0;
    while (time < timeLimitSeconds && !won) {
        // Recorded before the idle check below leaves the loop, as the idle run is played for this
        // figure. The negative start value lets only the first death set it.
        if (dead && result.firstDeathSeconds < 0.0) result.firstDeathSeconds = time;
        if (dead && who == Player::Idle) break;
        // The death screen is up for a moment before the respawn is tapped, as in the game;
        // the enemies of a fight use it to walk back to their posts.
        if (dead && (deadFor += dt) < content::courses::Autopilot::kRespawnDelay) {
            // Centres the stick so the last direction steered is not held while the frames of the
            // wait run on.
            input.SetLeftStick({0, 0});
            engine.Frame();
            time += dt;
            continue;
        }
        if (dead) {
            // Reborn where the last checkpoint (or the start) puts it.
            deadFor = 0.0;
            // Counted at the respawn, not at the moment of death. A run that reaches its time
            // limit during the wait leaves that death out, and an idle run reports
            // firstDeathSeconds with 0 deaths.
            ++result.deaths;
            dead = false;
            // Any value of the variable prints deaths and, when the pilot is stuck, the living
            // enemies; read as a number, it also picks the route step traced on every frame
            // further down.
            if (std::getenv("ZARN_BOT_TRACE"))
                if (auto* c = player.Get())
                    std::fprintf(stderr, "%s: death %d at step %zu, feet %.2f %.2f %.2f, t %.1f\n",
                                 name.c_str(), result.deaths, pilot.stepIndex(), c->simulatedPosition().x,
                                 c->simulatedPosition().y, c->simulatedPosition().z, time);
            if (std::getenv("ZARN_BOT_TRACE"))
                for (const auto* e : chasers)
                    if (!e->isDeath())
                        std::fprintf(stderr, "  enemy %s at %.2f %.2f %.2f\n", e->object().name().c_str(),
                                     e->transform().position().x, e->transform().position().y,
                                     e->transform().position().z);
            // The body and the pilot get the same position, so that steering resumes from the
            // rebirth point and not from where the player died.
            if (auto* c = player.Get(); c && rebirth) {
                c->Teleport(rebirth->transform().position());
                pilot.Resync(rebirth->transform().position());
            }
            // Thirty deaths are allowed; the 31st ends the run.
            if (result.deaths > 30) {
                result.reason = "too many deaths";
                break;
            }
        }
        if (auto* c = player.Get(); c && !chasers.empty()) {
            // Negative means no living enemy this frame, in which case neither figure below
            // changes. closestEnemy uses the same mark for the whole run.
            float nearest = -1.0f;
            for (const auto* e : chasers)
                if (!e->isDeath()) {
                    const float d = glm::distance(e->transform().position(), c->simulatedPosition());
                    if (nearest < 0.0f || d < nearest) nearest = d;
                }
            if (nearest >= 0.0f && (result.closestEnemy < 0.0f || nearest < result.closestEnemy))
                result.closestEnemy = nearest;
            // Adds one step per frame however many enemies are near: with a step of 0.02 s, 50
            // such frames make 1 s.
            if (nearest >= 0.0f && nearest < kNearEnemy) result.nearSeconds += dt;
        }
        // Comes before engine.Frame(), so the frame runs with the controls just set. An idle
        // player skips it and the stuck check.
        if (auto* c = player.Get(); c && who == Player::Bot) {
            pilot.Drive(*c, input, static_cast<float>(dt));
            // A value of 7 traces step 7; text that is not a number reads as 0 and traces step 0.
            if (const char* trace = std::getenv("ZARN_BOT_TRACE");
                trace && std::atoi(trace) == static_cast<int>(pilot.stepIndex()))
                std::fprintf(stderr,
                             "t %.2f step %zu feet %.2f %.2f %.2f grounded %d ground %s stick %.2f %.2f\n",
                             time, pilot.stepIndex(), c->simulatedPosition().x, c->simulatedPosition().y,
                             c->simulatedPosition().z, c->isGrounded(),
                             c->ground() ? c->ground()->name().c_str() : "-", input.virtualLeftStick().x,
                             input.virtualLeftStick().y);
        }
        if (who == Player::Bot && pilot.stuck()) {
            result.reason = "stuck on route step " + std::to_string(pilot.stepIndex());
            if (std::getenv("ZARN_BOT_TRACE")) {
                std::vector<game::modes::EnemyFight*> left;
                course->GetBehavioursInChildren(left, true);
                for (auto* e : left)
                    if (!e->isDeath())
                        std::fprintf(stderr, "%s: enemy %s at %.2f %.2f %.2f, %s, target %d\n", name.c_str(),
                                     e->object().name().c_str(), e->transform().position().x,
                                     e->transform().position().y, e->transform().position().z,
                                     e->agent() && e->agent()->onMesh() ? "on the mesh" : "off the mesh",
                                     e->hasTarget());
            }
            break;
        }
        // Handlers called during the frame still see the time at its start, because the clock
        // moves afterwards. A checkpoint touched in the frame starting at 12.0 s is stamped 12.0,
        // while a win in that frame ends the run one step later.
        engine.Frame();
        time += dt;
    }
    result.seconds = time;
    result.skinsInCourse = static_cast<int>(info->def->skins.size());
    result.checkpoints = static_cast<int>(touched.size());
    result.tutorials = static_cast<int>(tutorials.size());
    std::vector<game::level::Item_Tnt*> tnt;
    course->GetBehavioursInChildren(tnt, true);
    // A TNT block counts as found once its own object is switched off.
    for (auto* t : tnt) result.tnt += t->object().activeSelf() ? 0 : 1;
    std::vector<game::modes::EnemyFight*> enemies;
    course->GetBehavioursInChildren(enemies, true);
    for (auto* e : enemies) result.enemies += e->isDeath() ? 1 : 0;
    if (info->def->boss) {
        // Only a boss course fills the two fire counts; elsewhere both stay 0 and match in the
        // test below.
        result.firesInCourse = static_cast<int>(info->def->boss->fires.size());
        std::vector<game::level::Item_Water*> waters;
        course->GetBehavioursInChildren(waters, true);
        // Each used water item counts as one fire put out, so two used waters against three fires
        // leave the run incomplete.
        for (const auto* w : waters) result.fires += w->isUsed() ? 1 : 0;
    }
    // Winning is not enough: with 3 of 4 checkpoints touched the run is not completed. Things a
    // course does not have compare 0 with 0 and pass, and neither coins nor deaths matter.
    result.completed = won && result.checkpoints == result.checkpointsInCourse &&
                       result.tutorials == result.tutorialsInCourse &&
                       (result.skinsInCourse == 0 || result.skinTaken > 0) &&
                       result.tnt == result.tntInCourse && result.enemies == result.enemiesInCourse &&
                       result.fires == result.firesInCourse;
    // A reason already given in the loop, being stuck or dying too often, is kept.
    if (!won && result.reason.empty()) result.reason = "time limit";
    if (won && !result.completed)
        result.reason = "finished without every checkpoint, tutorial panel, skin, TNT block, enemy and fire";
    return result;
}

}  // namespace tools::coursebot
