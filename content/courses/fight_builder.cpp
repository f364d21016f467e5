#include "content/courses/fight_builder.h"

#include <string>
#include <variant>

#include <glm/gtc/quaternion.hpp>

#include "content/courses/course_nav.h"
#include "engine/anim/animator.h"
#include "engine/anim/standard_controller.h"
#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/art/model_catalog.h"
#include "game/base/game_enum.h"
#include "game/base/tags.h"
#include "game/level/item_safe_zone.h"
#include "game/level/item_tnt.h"
#include "game/modes/enemy.h"
#include "game/modes/enemy_fight.h"
#include "game/modes/level_fight.h"

namespace content::courses {

namespace {

using engine::scene::Object;
using game::frame::Layers;
using game::frame::Tags;

// The position is relative to the parent, so coordinates from the course definition are read in
// the root's space.
Object* Child(Object* parent, const std::string& name, const glm::vec3& local) {
    Object* o = engine::scene::World::Get().CreateObject(name, parent);
    o->transform().SetLocalPosition(local);
    return o;
}

engine::physics::BoxCollider* AddBox(Object* o, const glm::vec3& size, bool trigger,
                                     const glm::vec3& center) {
    auto* c = o->AddBehaviour<engine::physics::BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    c->center = center;
    return c;
}

// The creature's block model, animated by the shared state machine.
Object* AddCreatureModel(Object* parent, int kind) {
    Object* model = Child(parent, "Model", glm::vec3(0.0f));
    auto* r = model->AddBehaviour<engine::render::ModelRenderer>();
    // Kind 1 is the crawler; every other value falls back to the brute.
    r->model = kind == 1 ? game::art::models::Crawler() : game::art::models::Brute();
    r->material = game::art::ItemsMaterial();
    model->AddBehaviour<engine::anim::Animator>()->controller = engine::anim::StandardController();
    return model;
}

// The surface is added before the result is examined, so after a failure the root still has a
// NavSurface, but one without a mesh. Code that uses the surface has to test for that, as
// MakePilot does.
void BuildNav(Object* root, const CourseDef& def) {
    auto built = BuildCourseNav(def);
    auto* surface = root->AddBehaviour<engine::nav::NavSurface>();
    if (auto* why = std::get_if<std::string>(&built)) {
        // The course check refuses such a file; one that slips through still loads, with
        // enemies that stand still.
        engine::core::Log("[LevelFight] - " + def.name + ": no navigation mesh: " + *why);
        return;
    }
    surface->SetMesh(std::get<engine::nav::NavMeshPtr>(built));
}

// Sets up the model and the trigger only. BuildFight adds Item_Tnt to the returned object, because
// it needs that pointer for the controller's list.
Object* BuildTnt(Object* root, const glm::vec3& at, std::size_t i) {
    // On the default layer like every pickup: the player's body ignores the item layer, where
    // only loose bodies (a chest's flying coins) belong.
    Object* o = Child(root, "Tnt_" + std::to_string(i), at);
    auto* r = o->AddBehaviour<engine::render::ModelRenderer>();
    r->model = game::art::models::Tnt();
    r->material = game::art::ItemsMaterial();
    AddBox(o, {1.0f, 1.0f, 1.0f}, true, {0, 0.5f, 0});
    return o;
}

Object* BuildSafeZone(Object* root, const Fight& f) {
    const glm::vec3 base = f.safeZoneAt + glm::vec3(f.safeZoneSize.x * 0.5f, 0.0f, f.safeZoneSize.z * 0.5f);
    // On the default layer, like the TNT: the player's rigs ignore the item layer, and the
    // zone must see the player walk in as well as the enemies.
    Object* o = Child(root, "SafeZone", base);
    o->SetTag(std::string(Tags::SafeZone));
    AddBox(o, f.safeZoneSize, true, {0, f.safeZoneSize.y * 0.5f, 0});
    // Its rings and dashed rim tell it from the ground by shape as well as by its green.
    Object* pad = Child(o, "Pad", glm::vec3(0.0f));
    pad->transform().SetLocalScale({f.safeZoneSize.x, 0.06f, f.safeZoneSize.z});
    auto* v = pad->AddBehaviour<engine::render::ModelRenderer>();
    v->model = game::art::models::SafeZone();
    v->material = game::art::ItemsMaterial();
    Object* glow = Child(o, "Glow", glm::vec3(0.0f));
    glow->AddBehaviour<engine::render::ParticleEmitter>()->settings =
        engine::render::ParticleSettings::RisingGlow({0.45f, 1.0f, 0.6f, 1.0f});
    o->AddBehaviour<game::level::Item_SafeZone>();
    o->SetActive(false);
    return o;
}

game::modes::EnemyFight* BuildEnemy(Object* root, const Fight& f, const Enemy& e, std::size_t i) {
    Object* o = Child(root, "EnemyFight_" + std::to_string(i), e.at);
    o->SetTag(std::string(Tags::Enemy));
    o->SetLayer(Layers::Enemy);
    // A solid body the safe zone sees; the player's character does not collide with the
    // enemy layer, so a chaser never shoves or carries the player.
    AddBox(o, {0.8f, 1.8f, 0.8f}, false, {0, 0.9f, 0});
    o->AddBehaviour<engine::physics::Rigidbody>()->isKinematic = true;
    AddCreatureModel(o, e.kind);
    auto* agent = o->AddBehaviour<engine::nav::NavAgent>();
    agent->settings.speed = e.speed;
    Object* reach = Child(o, "CastAttack", {0, 1.0f, 0.35f});
    auto* cast = reach->AddBehaviour<game::player::SphereCast>();
    cast->Radius = f.reach;
    cast->Mask = engine::physics::LayerBit(Layers::Player);
    auto* enemy = o->AddBehaviour<game::modes::EnemyFight>();
    enemy->CastAttack = cast;
    enemy->AttackTime = f.attackTime;
    enemy->ChaseDelay = e.wake;
    enemy->CoinReward = e.gold;
    return enemy;
}

}  // namespace

void BuildFight(Object* root, const CourseDef& def, Object* start) {
    const Fight& f = *def.fight;
    BuildNav(root, def);
    Object* controller = Child(root, "LevelFight", glm::vec3(0.0f));
    auto* fight = controller->AddBehaviour<game::modes::LevelFight>();
    fight->StevePosition = start;
    for (std::size_t i = 0; i < f.tnt.size(); ++i)
        fight->TntList.emplace_back(BuildTnt(root, f.tnt[i], i)->AddBehaviour<game::level::Item_Tnt>());
    fight->SafeZone = BuildSafeZone(root, f);
    for (std::size_t i = 0; i < f.enemies.size(); ++i)
        fight->EnemyList.emplace_back(BuildEnemy(root, f, f.enemies[i], i));
}

// Unlike the chasers from BuildEnemy, these get no agent, no rigidbody and no enemy layer, though
// they carry the same tag.
void BuildCreatures(Object* root, const CourseDef& def) {
    for (std::size_t i = 0; i < def.creatures.size(); ++i) {
        const Creature& k = def.creatures[i];
        Object* o = Child(root, "Enemy_" + std::to_string(i), k.at);
        // Yaw is in degrees about the vertical axis: 90 turns a creature facing +Z to face +X.
        o->transform().SetRotation(glm::angleAxis(glm::radians(k.yaw), glm::vec3(0, 1, 0)));
        o->SetTag(std::string(Tags::Enemy));
        AddBox(o, {0.9f, 1.8f, 0.9f}, false, {0, 0.9f, 0});
        AddCreatureModel(o, k.kind);
        using Type = game::frame::GameEnum::EnemyAnimationType;
        // Idle remains when the definition's animation matches none of the state names below, so
        // an unknown name is not an error here.
        Type type = Type::Idle;
        for (Type t : {Type::Idle, Type::Run, Type::Attack, Type::Die})
            if (k.animation == game::modes::Enemy::StateName(t)) type = t;
        o->AddBehaviour<game::modes::Enemy>()->StartAnimation = type;
    }
}

}  // namespace content::courses
