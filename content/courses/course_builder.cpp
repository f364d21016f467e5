#include "content/courses/course_builder.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/courses/course_colors.h"
#include "content/courses/course_info.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/box_visual.h"
#include "engine/scene/object.h"
#include "engine/scene/turntable.h"
#include "engine/scene/world.h"
#include "game/frame/game_enum.h"
#include "game/level/item_area_death.h"
#include "game/level/item_check_point.h"
#include "game/level/item_coin.h"
#include "game/level/item_finish.h"
#include "game/level/item_skin.h"
#include "game/level/item_tutorial_trigger.h"
#include "game/level/level_seams.h"
#include "game/level/moving_platform.h"
#include "game/level/rotate_item.h"
#include "game/level/start_point.h"

namespace content::courses {

namespace {

using engine::physics::BoxCollider;
using engine::physics::Rigidbody;
using engine::physics::SphereCollider;
using engine::render::BoxVisual;
using engine::scene::Object;

glm::quat YawRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

Object* Child(Object* parent, const std::string& name, const glm::vec3& localPosition) {
    Object* o = engine::scene::World::Get().CreateObject(name, parent);
    o->transform().SetLocalPosition(localPosition);
    return o;
}

BoxVisual* AddVisual(Object* o, const glm::vec3& size, const glm::vec4& color) {
    auto* v = o->AddBehaviour<BoxVisual>();
    v->size = size;
    v->color = color;
    return v;
}

BoxCollider* AddBox(Object* o, const glm::vec3& size, bool trigger, const glm::vec3& center = glm::vec3(0.0f)) {
    auto* c = o->AddBehaviour<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    c->center = center;
    return c;
}

// A block as an object at its centre, drawn and solid.
Object* AddBlock(Object* parent, const std::string& name, const Block& b) {
    Object* o = Child(parent, name, b.at + b.size * 0.5f);
    AddVisual(o, b.size, MaterialColor(b.material));
    AddBox(o, b.size, false);
    return o;
}

void AddKinematic(Object* o) { o->AddBehaviour<Rigidbody>()->isKinematic = true; }

void BuildScenery(Object* root, const CourseDef& def, CourseInfo& info) {
    Object* blocks = Child(root, "Blocks", glm::vec3(0.0f));
    for (std::size_t i = 0; i < def.blocks.size(); ++i) AddBlock(blocks, "Block_" + std::to_string(i), def.blocks[i]);

    for (std::size_t i = 0; i < def.rotating.size(); ++i) {
        const RotatingBlock& r = def.rotating[i];
        Object* o = AddBlock(root, "Rotating_" + std::to_string(i), r.block);
        AddKinematic(o);
        auto* item = o->AddBehaviour<game::level::RotateItem>();
        item->axis = static_cast<game::level::RotateAxis>(static_cast<int>(r.axis));
        item->speed = r.speed;
    }
    for (std::size_t i = 0; i < def.turntables.size(); ++i) {
        const Turntable& t = def.turntables[i];
        Object* o = AddBlock(root, "Turntable_" + std::to_string(i), t.block);
        AddKinematic(o);
        auto* spin = o->AddBehaviour<engine::scene::Turntable>();
        spin->speed = t.speed;
        spin->randomStart = t.randomStart;
    }
    for (std::size_t i = 0; i < def.moving.size(); ++i) {
        const MovingBlock& m = def.moving[i];
        Object* o = AddBlock(root, "Moving_" + std::to_string(i), m.block);
        AddKinematic(o);
        auto* slide = o->AddBehaviour<game::level::MovingPlatform>();
        slide->to = m.to + m.block.size * 0.5f;
        slide->seconds = m.seconds;
        info.moving.push_back(o);
    }
    for (std::size_t i = 0; i < def.deathAreas.size(); ++i) {
        const DeathArea& d = def.deathAreas[i];
        Object* o = Child(root, "AreaDeath_" + std::to_string(i), d.at + d.size * 0.5f);
        auto* mesh = AddVisual(o, d.size, MaterialColor("lava"));
        AddBox(o, d.size, false);
        o->AddBehaviour<game::level::Item_AreaDeath>()->Mesh = mesh;
    }
}

void BuildCheckpoints(Object* root, const CourseDef& def) {
    for (std::size_t i = 0; i < def.checkpoints.size(); ++i) {
        const Checkpoint& c = def.checkpoints[i];
        // A thin plate the player steps onto (well under the step height).
        Object* o = Child(root, "CheckPoint_" + std::to_string(i), c.at);
        const glm::vec3 plate(2.2f, 0.1f, 2.2f);
        AddVisual(Child(o, "Plate", {0, 0.05f, 0}), plate, MaterialColor("checkpoint"));
        AddBox(o, plate, false, {0, 0.05f, 0});
        Object* point = Child(o, "Point", c.point - c.at);
        point->transform().SetRotation(YawRotation(c.yaw));
        Object* effect = Child(o, "Effect", {0, 0.0f, 0});
        AddVisual(effect, {0.5f, 1.6f, 0.5f}, {0.55f, 0.95f, 1.0f, 0.8f});
        effect->SetActive(false);
        auto* item = o->AddBehaviour<game::level::Item_CheckPoint>();
        item->Point = point;
        item->Effect = effect;
    }
}

void BuildPickups(Object* root, const CourseDef& def) {
    using game::frame::GameEnum;
    for (std::size_t i = 0; i < def.coins.size(); ++i) {
        Object* o = Child(root, "Coin_" + std::to_string(i), def.coins[i].at);
        auto* coin = o->AddBehaviour<game::level::Item_Coin>();
        coin->Type = GameEnum::CoinType::Coin;
        coin->Amount = def.coins[i].amount;
        o->AddBehaviour<SphereCollider>()->isTrigger = true;
        Object* face = Child(o, "Face", glm::vec3(0.0f));
        AddVisual(face, {0.5f, 0.5f, 0.12f}, MaterialColor("gold"));
        face->AddBehaviour<engine::scene::Turntable>()->speed = 3.0f;
    }
    for (std::size_t i = 0; i < def.chests.size(); ++i) {
        const Chest& c = def.chests[i];
        Object* o = Child(root, "Chest_" + std::to_string(i), c.at);
        o->transform().SetRotation(YawRotation(c.yaw));
        AddVisual(Child(o, "Box", {0, 0.3f, 0}), {0.9f, 0.6f, 0.6f}, MaterialColor("wood"));
        AddVisual(Child(o, "Lid", {0, 0.7f, 0}), {0.95f, 0.2f, 0.65f}, MaterialColor("gold"));
        AddBox(o, {1.2f, 1.2f, 1.2f}, true, {0, 0.6f, 0});
        auto* chest = o->AddBehaviour<game::level::Item_Coin>();
        chest->Type = GameEnum::CoinType::Chest;
        chest->Amount = c.amount;
    }
    for (std::size_t i = 0; i < def.skins.size(); ++i) {
        const SkinPickup& s = def.skins[i];
        Object* o = Child(root, "Skin_" + std::to_string(i), s.at);
        AddVisual(Child(o, "Figure", {0, 0.6f, 0}), {0.5f, 1.2f, 0.3f}, {0.7f, 0.45f, 0.95f, 1.0f});
        AddBox(o, {1.0f, 1.6f, 1.0f}, true, {0, 0.8f, 0});
        auto* skin = o->AddBehaviour<game::level::Item_Skin>();
        skin->CurrentLevel = s.currentLevel;
        skin->SkinId = s.skinId;
    }
}

void BuildFinish(Object* root, const Finish& f) {
    Object* o = Child(root, "Finish", f.at);
    o->transform().SetRotation(YawRotation(f.yaw));
    const glm::vec4 white = MaterialColor("finish"), gold = MaterialColor("gold");
    for (float side : {-1.6f, 1.6f}) {
        Object* post = Child(o, side < 0 ? "PostLeft" : "PostRight", {side, 1.5f, 0});
        AddVisual(post, {0.4f, 3.0f, 0.4f}, white);
        AddBox(post, {0.4f, 3.0f, 0.4f}, false);
    }
    AddVisual(Child(o, "Lintel", {0, 3.2f, 0}), {3.8f, 0.4f, 0.4f}, gold);
    AddVisual(Child(o, "Banner", {0, 2.75f, 0}), {2.8f, 0.5f, 0.08f}, {0.95f, 0.3f, 0.25f, 1.0f});
    AddBox(o, {2.8f, 2.6f, 1.2f}, true, {0, 1.3f, 0});
    o->AddBehaviour<game::level::Item_Finish>();
}

}  // namespace

Object* BuildCourse(std::shared_ptr<const CourseDef> def) {
    Object* root = engine::scene::World::Get().CreateObject(def->name);
    auto* info = root->AddBehaviour<CourseInfo>();
    info->def = def;
    BuildScenery(root, *def, *info);
    BuildCheckpoints(root, *def);
    BuildPickups(root, *def);
    if (def->finish) BuildFinish(root, *def->finish);
    for (std::size_t i = 0; i < def->tutorials.size(); ++i) {
        const TutorialTrigger& t = def->tutorials[i];
        Object* o = Child(root, "Tutorial_" + std::to_string(i), t.at + t.size * 0.5f);
        AddBox(o, t.size, true);
        o->AddBehaviour<game::level::Item_Tutorial_Trigger>()->Id = t.id;
    }
    for (std::size_t i = 0; i < def->messages.size(); ++i) {
        const Message& m = def->messages[i];
        Object* o = Child(root, "Message_" + std::to_string(i), m.at);
        game::level::LevelSeams::Call(game::level::LevelSeams::MessageText, *o, m.text, m.size);
    }
    Object* start = Child(root, "StartPoint", def->start);
    start->transform().SetRotation(YawRotation(def->startYaw));
    start->AddBehaviour<game::level::StartPoint>();
    game::level::LevelSeams::Call(game::level::LevelSeams::ApplySky, static_cast<int>(def->sky));
    return root;
}

}  // namespace content::courses
