/*
 * Assembles the boss arena under a course root that already exists. BuildBoss makes the fires and
 * their waters first, then the dragon, the cage and the egg, and links the game behaviours by
 * pointer as it goes, so an object has to be created before the one that refers to it. The helpers
 * at the top create a child, give it a scaled model or a box collider, and the larger functions
 * are composed from them. The fireball is not placed in the arena: it is registered as a template
 * under a shared name.
 */
#include "content/courses/boss_builder.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/standard_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/turntable.h"
#include "engine/scene/world.h"
#include "game/art/block_catalog.h"
#include "game/art/model_catalog.h"
#include "game/level/item_egg.h"
#include "game/level/item_water.h"
#include "game/modes/elder_dragon.h"
#include "game/modes/enemy_bullet_fire_ball.h"
#include "game/modes/level_elder_dragon.h"

namespace content::courses {

namespace {

using engine::scene::Object;

constexpr float kDragonScale = 2.2f;
constexpr float kCageScale = 1.5f;
constexpr glm::vec4 kFireGlow{1.0f, 0.55f, 0.15f, 1.0f};

Object* Child(Object* parent, const std::string& name, const glm::vec3& local) {
    Object* o = engine::scene::World::Get().CreateObject(name, parent);
    o->transform().SetLocalPosition(local);
    return o;
}

// The scale goes on the object itself, so the local offsets of children added to it later are
// given in unscaled model units: a child at height 3 under a scale of 2.2 ends up 6.6 above it.
Object* Model(Object* parent, const std::string& name, engine::render::ModelPtr model, const glm::vec3& local,
              float scale) {
    Object* o = Child(parent, name, local);
    o->transform().SetLocalScale(glm::vec3(scale));
    auto* r = o->AddBehaviour<engine::render::ModelRenderer>();
    r->model = std::move(model);
    r->material = game::art::ItemsMaterial();
    return o;
}

engine::physics::BoxCollider* Box(Object* o, const glm::vec3& size, const glm::vec3& center, bool trigger) {
    auto* c = o->AddBehaviour<engine::physics::BoxCollider>();
    c->size = size;
    c->center = center;
    c->isTrigger = trigger;
    return c;
}

// The arguments are x then z because yaw 0 looks along +Z: a target straight along +X gives
// atan2(1, 0), which is 90 degrees. The height difference is ignored, so the dragon stays upright
// however low the egg lies.
float YawTowards(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    return glm::degrees(std::atan2(d.x, d.z));
}

// The cage's bars stop the player; its top is solid too, so the egg is reached only once
// the cage is gone.
Object* BuildCage(Object* root, const glm::vec3& at) {
    Object* cage = Model(root, "Cage", game::art::models::Cage(), at, kCageScale);
    // The walls are centred at half their height, 1.08, so that they stand on the cage's base
    // instead of being sunk halfway into it.
    const float half = 0.9f, height = 2.16f, bar = 0.12f;
    Box(cage, {2 * half, height, bar}, {0, height * 0.5f, half}, false);
    Box(cage, {2 * half, height, bar}, {0, height * 0.5f, -half}, false);
    Box(cage, {bar, height, 2 * half}, {half, height * 0.5f, 0}, false);
    Box(cage, {bar, height, 2 * half}, {-half, height * 0.5f, 0}, false);
    // The lid is 0.16 thick and centred at 2.08, so it spans 2.00 to 2.16 and ends flush with the
    // top of the walls.
    Box(cage, {2 * half, 0.16f, 2 * half}, {0, height - 0.08f, 0}, false);
    return cage;
}

// The explosions along the dragon's body, head last, and the camera that watches them.
void BuildDeath(Object* dragon, game::modes::ElderDragon& boss) {
    // The offsets are local to the dragon and grow with its scale: the last one, at height 3.2,
    // lies 7.04 above the dragon's origin.
    const glm::vec3 spots[] = {
        {0.6f, 2.2f, -1.0f}, {-0.7f, 2.4f, 0.2f}, {0.5f, 2.6f, 1.0f}, {0.0f, 3.2f, 2.0f}};
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        Object* e = Child(dragon, "Explosion_" + std::to_string(i), spots[i]);
        auto* fx = e->AddBehaviour<engine::render::ParticleEmitter>();
        // A TNT blast at the dragon's size.
        fx->settings = engine::render::ParticleSettings::Explosion();
        fx->settings.burst = 70;
        fx->settings.size *= 2.2f;
        fx->settings.speed *= 1.6f;
        fx->settings.emitRadius = 0.8f;
        // Seeds 11 to 14, one per emitter, keep the four bursts from starting with the same random
        // sequence.
        fx->seed = static_cast<std::uint32_t>(11 + i);
        e->SetActive(false);
        // The list keeps the order of the spots above, so reordering them changes which explosion
        // the boss finds at each index.
        boss.ExplosionList.emplace_back(e);
    }
    // In front of the dragon and to its side, a little below its head.
    Object* camera = Child(dragon, "DeathCamera", {4.6f, 3.0f, 8.4f});
    auto* cam = camera->AddBehaviour<engine::render::Camera>();
    cam->depth = 10;
    cam->fieldOfView = 50.0f;
    // LookAt is given a world point, so the height has to be multiplied by the scale by hand: 2.4
    // * 2.2 aims 5.28 above the dragon's origin.
    camera->transform().LookAt(dragon->transform().position() + glm::vec3(0.0f, 2.4f * kDragonScale, 0.0f));
    camera->SetActive(false);
    boss.Camera = camera;
}

Object* BuildDragon(Object* root, const Boss& def) {
    Object* dragon = Model(root, "ElderDragon", game::art::models::Dragon(), def.dragon, kDragonScale);
    // The yaw is set before the part matrices are read below, otherwise the gun tip would be
    // worked out for a dragon facing another way.
    dragon->transform().SetEulerAngles({0.0f, YawTowards(def.dragon, def.egg), 0.0f});
    dragon->AddBehaviour<engine::anim::Animator>()->controller = engine::anim::StandardController();
    Box(dragon, {1.6f, 1.3f, 2.6f}, {0.0f, 2.0f, 0.0f}, false);
    auto* boss = dragon->AddBehaviour<game::modes::ElderDragon>();
    boss->Bullet = game::modes::EnemyBullet_FireBall::kTemplate;
    // The gun tip where the model's mouth is, at rest.
    auto* renderer = dragon->GetBehaviour<engine::render::ModelRenderer>();
    std::vector<glm::mat4> parts;
    renderer->PartMatrices(parts);
    const int tipPart = renderer->model->Find("GunTip");
    // This estimate stands when the model has no usable GunTip part. For a dragon at (0, 10, 0) it
    // gives (0, 16.6, 4.4).
    glm::vec3 tip = def.dragon + glm::vec3(0.0f, 3.0f, 2.0f) * kDragonScale;
    if (tipPart >= 0 && static_cast<std::size_t>(tipPart) < parts.size()) {
        const engine::render::BoxPart& p = renderer->model->parts[static_cast<std::size_t>(tipPart)];
        // The middle of the part's box, carried by that part's matrix to the point where it sits
        // on the placed dragon.
        tip = glm::vec3(parts[static_cast<std::size_t>(tipPart)] * glm::vec4((p.min + p.max) * 0.5f, 1.0f));
    }
    // The tip is a world point, so the object is created directly and given SetPosition; Child
    // would take the same numbers as a local offset.
    Object* gun = engine::scene::World::Get().CreateObject("GunTip", dragon);
    gun->transform().SetPosition(tip);
    boss->GunTip = gun;
    BuildDeath(dragon, *boss);
    return dragon;
}

Object* FireBall() {
    Object* o = engine::scene::World::Get().CreateObject(game::modes::EnemyBullet_FireBall::kTemplate);
    auto* trigger = o->AddBehaviour<engine::physics::SphereCollider>();
    trigger->radius = 0.45f;
    trigger->isTrigger = true;
    o->AddBehaviour<game::modes::EnemyBullet_FireBall>();
    // A spinning ember with a trail of sparks.
    Object* core = Model(o, "Core", game::art::models::MagmaFire(), {0.0f, -0.35f, 0.0f}, 0.8f);
    core->AddBehaviour<engine::scene::Turntable>()->speed = 9.0f;
    auto* trail = o->AddBehaviour<engine::render::ParticleEmitter>();
    trail->settings = engine::render::ParticleSettings::RisingGlow(kFireGlow);
    trail->settings.rate = 40.0f;
    trail->settings.lifetime = {0.3f, 0.6f};
    trail->settings.emitRadius = 0.3f;
    trail->settings.size = {0.55f, 0.1f};
    return o;
}

}  // namespace

// Waters are read with the index of the fires, so there must be at least as many waters as fires.
// ParseCourse refuses a course where the two counts differ.
void BuildBoss(Object* root, const Boss& boss, Object* start) {
    auto* level = root->AddBehaviour<game::modes::LevelElderDragon>();
    level->StevePosition = start;
    for (std::size_t i = 0; i < boss.fires.size(); ++i) {
        Object* fire = Model(root, "MagmaFire_" + std::to_string(i), game::art::models::MagmaFire(),
                             boss.fires[i], 1.4f);
        Box(fire, {1.0f, 0.4f, 1.0f}, {0.0f, 0.2f, 0.0f}, false);
        Object* glow = Child(fire, "Glow", {0.0f, 0.5f, 0.0f});
        glow->AddBehaviour<engine::render::ParticleEmitter>()->settings =
            engine::render::ParticleSettings::RisingGlow(kFireGlow);
        // The water's trigger stands on the basin, wide enough to step into, and counts once.
        Object* water =
            Model(root, "Water_" + std::to_string(i), game::art::models::Water(), boss.waters[i], 1.2f);
        Box(water, {1.0f, 1.2f, 1.0f}, {0.0f, 0.6f, 0.0f}, true);
        auto* item = water->AddBehaviour<game::level::Item_Water>();
        item->Fire = fire;
        level->WaterList.emplace_back(item);
    }
    Object* dragon = BuildDragon(root, boss);
    Object* cage = BuildCage(root, boss.cage);
    level->Cage = cage;
    // The egg has its own position, separate from the cage's; ParseCourse puts the cage at the egg
    // when the file names no place for it.
    Object* egg = Model(root, "Egg", game::art::models::Egg(), boss.egg, 1.2f);
    Box(egg, {0.9f, 1.3f, 0.9f}, {0.0f, 0.65f, 0.0f}, true);
    egg->AddBehaviour<game::level::Item_Egg>()->Dragon = dragon->GetBehaviour<game::modes::ElderDragon>();
}

// The name is the same constant that BuildDragon stores in Bullet; the two must stay equal for the
// dragon's shots to find this factory.
void RegisterBossTemplates() {
    engine::scene::Templates::Register(game::modes::EnemyBullet_FireBall::kTemplate,
                                       [] { return FireBall(); });
}

}  // namespace content::courses
