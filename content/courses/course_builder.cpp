/*
 * Turns a loaded course definition into a tree of scene objects under one root. BuildCourse makes
 * the root and its CourseInfo, then hands both or either to the helpers for scenery, checkpoints,
 * pickups and the finish, and adds the signs, start point and sky itself. One Looks value, made
 * once per build, carries the atlas looks and materials that those helpers draw with. Small
 * helpers create child objects and attach colliders, models and bodies, turning the definition's
 * minimum corners into the centres that objects are placed by.
 */
#include <cctype>

#include "content/courses/course_builder.h"

#include <cctype>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/courses/boss_builder.h"
#include "content/courses/course_info.h"
#include "content/courses/fight_builder.h"
#include "content/courses/materials.h"
#include "content/courses/theme_skies.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/static_boxes.h"
#include "engine/render/billboard.h"
#include "engine/render/box_visual.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/sky.h"
#include "engine/render/static_geometry.h"
#include "engine/scene/object.h"
#include "engine/scene/turntable.h"
#include "engine/scene/world.h"
#include "game/art/block_catalog.h"
#include "game/art/model_catalog.h"
#include "game/base/game_enum.h"
#include "game/i18n/localization.h"
#include "game/level/item_area_death.h"
#include "game/level/item_check_point.h"
#include "game/level/item_coin.h"
#include "game/level/item_finish.h"
#include "game/level/item_skin.h"
#include "game/level/item_tutorial_trigger.h"
#include "game/level/moving_platform.h"
#include "game/level/rotate_item.h"
#include "game/level/start_point.h"
#include "game/level/ui_environment.h"
#include "game/ui/ui_message_text.h"

namespace content::courses {

namespace {

// A course sign such as "Green Hills 1" shows its theme in the player's language, under the
// key "course.theme.green_hills"; a sign the table does not know (a course made elsewhere)
// reads as it was written.
std::string SignText(const std::string& authored) {
    // Index of the last character that is not a digit. In "Green Hills 1" it is 11, the space
    // before the number.
    const auto cut = authored.find_last_not_of("0123456789");
    // Three shapes are left as written: empty or all digits (npos), no number at the end, and a
    // number not set off by a space, such as "Area51".
    if (cut == std::string::npos || cut + 1 == authored.size() || authored[cut] != ' ') return authored;
    std::string key = "course.theme.";
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII text.
    for (char c : authored.substr(0, cut))
        key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string* theme = game::i18n::Localization::Find(key);
    // The tail from `cut` keeps its space, so " 1" is appended straight to the translated theme.
    return theme ? *theme + authored.substr(cut) : authored;
}

using engine::physics::BoxCollider;
using engine::physics::Rigidbody;
using engine::physics::SphereCollider;
using engine::render::BoxVisual;
using engine::scene::Object;

// Positive degrees turn +Z towards +X: a yaw of 90 makes an object that faced +Z face +X.
glm::quat YawRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// The position is relative to the parent, so callers holding course coordinates can pass them
// unchanged only when the parent is the root; for deeper children they subtract the parent's
// position.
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

// `center` shifts the box relative to its object, which lets an item's origin stay at its base
// while its collider stands above it.
BoxCollider* AddBox(Object* o, const glm::vec3& size, bool trigger,
                    const glm::vec3& center = glm::vec3(0.0f)) {
    auto* c = o->AddBehaviour<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    c->center = center;
    return c;
}

// What the course's blocks are drawn with: the block atlas, one material per bucket.
struct Looks {
    // Indexed by the number LookOf returns; each entry names a bucket, which in turn indexes
    // `buckets`.
    const std::vector<engine::render::BlockLook>& looks = game::art::BlockLooks();
    std::vector<engine::render::MaterialPtr> buckets = game::art::BlockBucketMaterials();
    engine::render::MaterialPtr items = game::art::ItemsMaterial();
};

// A negative index from MaterialIndex is raised to 0, so such a material takes the first look
// instead of indexing before the table.
int LookOf(const std::string& material) {
    return std::max(0, MaterialIndex(material));
}

// A solid block as an object of its own at its centre, for blocks that move.
Object* AddSolid(Object* parent, const std::string& name, const Block& b) {
    // From minimum corner to centre: a block at [2,0,0] of size [2,1,2] gets its object at
    // [3,0.5,1]. The collider then needs no offset.
    Object* o = Child(parent, name, b.at + b.size * 0.5f);
    AddBox(o, b.size, false);
    return o;
}

// A block that moves: drawn on its own as a one-box model with its material's tiles.
Object* AddMovingBlock(Object* parent, const std::string& name, const Block& b, const Looks& looks) {
    Object* o = AddSolid(parent, name, b);
    const engine::render::BlockLook& look = looks.looks[static_cast<std::size_t>(LookOf(b.material))];
    // Each moving block gets a model of its own, since its size and tiles are built into the
    // single part. The renderer's shared pointer keeps it alive.
    auto model = std::make_shared<engine::render::ModelDef>();
    model->name = name;
    engine::render::BoxPart part;
    part.name = "Block";
    // The box spans half its size either side of the object's origin, matching the collider, so a
    // turning block pivots about its middle.
    part.min = -b.size * 0.5f;
    part.max = b.size * 0.5f;
    part.faceUv = look.faceUv;
    part.glow = look.glow;
    model->parts.push_back(part);
    auto* r = o->AddBehaviour<engine::render::ModelRenderer>();
    r->model = model;
    r->material = looks.buckets[static_cast<std::size_t>(look.bucket)];
    // Kinematic, so the block is moved by the script its caller attaches and not by gravity or
    // contacts.
    o->AddBehaviour<Rigidbody>()->isKinematic = true;
    return o;
}

// Callers with a collider put the model on a child of the item, so `scale` and any spin apply to
// the picture alone and the collider sizes on the item stay in course units.
Object* AddModel(Object* parent, const std::string& name, engine::render::ModelPtr model,
                 engine::render::MaterialPtr material, const glm::vec3& local, float scale = 1.0f) {
    Object* o = Child(parent, name, local);
    o->transform().SetLocalScale(glm::vec3(scale));
    auto* r = o->AddBehaviour<engine::render::ModelRenderer>();
    r->model = std::move(model);
    r->material = std::move(material);
    return o;
}

// A death area lying on a lava block's top (it covers the lava's surface) burns; any other
// is the void a fall ends in.
game::frame::DeathCause CauseOf(const CourseDef& def, const DeathArea& d) {
    // Slack for heights that do not match exactly. A lava block with its top at 1.0 counts for an
    // area starting at 1.04, but not for one starting at 1.1.
    constexpr float kTouch = 0.05f;
    for (const Block& b : def.blocks) {
        if (b.material != "lava") continue;
        const float top = b.at.y + b.size.y;
        const bool level = top >= d.at.y - kTouch && top <= d.at.y + d.size.y + kTouch;
        // The footprints must truly overlap in x and z; the strict comparisons mean that areas
        // merely sharing an edge with the lava do not count.
        const bool over = b.at.x < d.at.x + d.size.x && d.at.x < b.at.x + b.size.x &&
                          b.at.z < d.at.z + d.size.z && d.at.z < b.at.z + b.size.z;
        if (level && over) return game::frame::DeathCause::Lava;
    }
    return game::frame::DeathCause::Fell;
}

void BuildScenery(Object* root, const CourseDef& def, CourseInfo& info, const Looks& looks) {
    // Static blocks: one merged mesh per material bucket, hidden faces left out, and one
    // fixed body per block, all held by the one object (a course may have thousands).
    Object* blocks = Child(root, "Blocks", glm::vec3(0.0f));
    std::vector<engine::render::StaticBlock> merged;
    std::vector<engine::physics::StaticBox> solids;
    merged.reserve(def.blocks.size());
    solids.reserve(def.blocks.size());
    for (const Block& b : def.blocks) {
        // Both lists are filled from the same block in course coordinates, so what is drawn and
        // what is solid coincide; this works because their holder sits at the root's origin.
        merged.push_back({b.at, b.at + b.size, LookOf(b.material)});
        solids.push_back({b.at, b.at + b.size});
    }
    // The boxes are moved out, so `solids` must not be read after this.
    blocks->AddBehaviour<engine::physics::StaticBoxes>()->SetBoxes(std::move(solids));
    auto* geometry = blocks->AddBehaviour<engine::render::StaticGeometry>();
    geometry->materials = looks.buckets;
    geometry->SetBlocks(merged, looks.looks);

    for (std::size_t i = 0; i < def.rotating.size(); ++i) {
        const RotatingBlock& r = def.rotating[i];
        Object* o = AddMovingBlock(root, "Rotating_" + std::to_string(i), r.block, looks);
        auto* item = o->AddBehaviour<game::level::RotateItem>();
        // The cast goes by number, so RotateAxis has to list its axes in the same order as Axis:
        // X, Y, Z.
        item->axis = static_cast<game::level::RotateAxis>(static_cast<int>(r.axis));
        item->speed = r.speed;
    }
    for (std::size_t i = 0; i < def.turntables.size(); ++i) {
        const Turntable& t = def.turntables[i];
        Object* o = AddMovingBlock(root, "Turntable_" + std::to_string(i), t.block, looks);
        auto* spin = o->AddBehaviour<engine::scene::Turntable>();
        spin->speed = t.speed;
        spin->randomStart = t.randomStart;
    }
    for (std::size_t i = 0; i < def.moving.size(); ++i) {
        const MovingBlock& m = def.moving[i];
        Object* o = AddMovingBlock(root, "Moving_" + std::to_string(i), m.block, looks);
        auto* slide = o->AddBehaviour<game::level::MovingPlatform>();
        // The definition gives the minimum corner at the far end, but the object is placed by its
        // centre. For `to` [4,0,0] and size [2,1,2] the target is [5,0.5,1].
        slide->to = m.to + m.block.size * 0.5f;
        slide->seconds = m.seconds;
        // Pushed in definition order, so an index into `def.moving` finds the same block here.
        info.moving.push_back(o);
    }
    for (std::size_t i = 0; i < def.deathAreas.size(); ++i) {
        const DeathArea& d = def.deathAreas[i];
        Object* o = Child(root, "AreaDeath_" + std::to_string(i), d.at + d.size * 0.5f);
        auto* mesh = AddVisual(o, d.size, {0.98f, 0.42f, 0.08f, 1.0f});
        AddBox(o, d.size, false);
        auto* area = o->AddBehaviour<game::level::Item_AreaDeath>();
        area->Mesh = mesh;
        // Worked out once at build time against the static blocks alone; rotating, turning and
        // sliding lava is not considered.
        area->Cause = CauseOf(def, d);
    }
}

void BuildCheckpoints(Object* root, const CourseDef& def, const Looks& looks) {
    for (std::size_t i = 0; i < def.checkpoints.size(); ++i) {
        const Checkpoint& c = def.checkpoints[i];
        // A thin plate the player steps onto (well under the step height).
        Object* o = Child(root, "CheckPoint_" + std::to_string(i), c.at);
        // With its centre raised by 0.05, the plate reaches from the checkpoint's base to 0.1
        // above it.
        const glm::vec3 plate(1.8f, 0.1f, 1.8f);
        AddBox(o, plate, false, {0, 0.05f, 0});
        // The marker's base sinks into the pad so its top is the plate's.
        AddModel(o, "Marker", game::art::models::Checkpoint(), looks.items, {0, 0.1f - 0.3f, 0}, 1.5f);
        // The rebirth point is given in course coordinates, so the checkpoint's position is taken
        // off to make it local. The checkpoint object itself is not rotated, so a plain
        // subtraction is enough.
        Object* point = Child(o, "Point", c.point - c.at);
        point->transform().SetRotation(YawRotation(c.yaw));
        Object* effect = Child(o, "Effect", {0, 0.0f, 0});
        // Lights rising from the marker while the effect climbs.
        effect->AddBehaviour<engine::render::ParticleEmitter>()->settings =
            engine::render::ParticleSettings::RisingGlow({0.45f, 1.0f, 0.85f, 1.0f});
        // Starts hidden; the item gets the pointer below and so can reach it while it is inactive.
        effect->SetActive(false);
        auto* item = o->AddBehaviour<game::level::Item_CheckPoint>();
        item->Point = point;
        item->Effect = effect;
    }
}

void BuildPickups(Object* root, const CourseDef& def, const Looks& looks) {
    using game::frame::GameEnum;
    for (std::size_t i = 0; i < def.coins.size(); ++i) {
        Object* o = Child(root, "Coin_" + std::to_string(i), def.coins[i].at);
        auto* coin = o->AddBehaviour<game::level::Item_Coin>();
        coin->Type = GameEnum::CoinType::Coin;
        coin->Amount = def.coins[i].amount;
        o->AddBehaviour<SphereCollider>()->isTrigger = true;
        Object* face = AddModel(o, "Face", game::art::models::Coin(), looks.items, {0, -0.45f, 0}, 0.9f);
        // The spin is on the face, leaving the coin object and its trigger still.
        face->AddBehaviour<engine::scene::Turntable>()->speed = 3.0f;
    }
    for (std::size_t i = 0; i < def.chests.size(); ++i) {
        const Chest& c = def.chests[i];
        Object* o = Child(root, "Chest_" + std::to_string(i), c.at);
        o->transform().SetRotation(YawRotation(c.yaw));
        AddModel(o, "Model", game::art::models::Chest(), looks.items, glm::vec3(0.0f), 1.2f);
        // Raised by half its height, so the trigger stands on the chest's base. It turns with the
        // chest's yaw.
        AddBox(o, {1.2f, 1.2f, 1.2f}, true, {0, 0.6f, 0});
        // A chest is the same item as a coin, told apart by its type and amount.
        auto* chest = o->AddBehaviour<game::level::Item_Coin>();
        chest->Type = GameEnum::CoinType::Chest;
        chest->Amount = c.amount;
    }
    for (std::size_t i = 0; i < def.skins.size(); ++i) {
        const SkinPickup& s = def.skins[i];
        Object* o = Child(root, "Skin_" + std::to_string(i), s.at);
        Object* figure = AddModel(o, "Figure", game::art::models::Character(),
                                  game::art::SkinMaterial(s.skinId), glm::vec3(0.0f), 0.7f);
        figure->AddBehaviour<engine::scene::Turntable>()->speed = 1.5f;
        // The 1.6 high trigger is raised by 0.8 to start at the figure's feet.
        AddBox(o, {1.0f, 1.6f, 1.0f}, true, {0, 0.8f, 0});
        auto* skin = o->AddBehaviour<game::level::Item_Skin>();
        skin->CurrentLevel = s.currentLevel;
        skin->SkinId = s.skinId;
    }
}

void BuildFinish(Object* root, const Finish& f, const Looks& looks) {
    Object* o = Child(root, "Finish", f.at);
    o->transform().SetRotation(YawRotation(f.yaw));
    AddModel(o, "Gate", game::art::models::FinishGate(), looks.items, glm::vec3(0.0f));
    // The pillars are children of the turned gate, so their offsets follow its yaw. Each is 0.5
    // wide at 1.6 from the middle, which leaves an opening from -1.35 to 1.35.
    for (float side : {-1.6f, 1.6f})
        AddBox(Child(o, side < 0 ? "PillarL" : "PillarR", {side, 1.5f, 0}), {0.5f, 3.0f, 0.5f}, false);
    // The trigger reaches from -1.4 to 1.4, slightly into both pillars, so no gap is left beside
    // it inside the opening.
    AddBox(o, {2.8f, 2.6f, 1.2f}, true, {0, 1.3f, 0});
    o->AddBehaviour<game::level::Item_Finish>();
}

}  // namespace

// `def` must not be null, as its name is read at once. It must run while a world is current, since
// every object is created in World::Get().
Object* BuildCourse(std::shared_ptr<const CourseDef> def) {
    Object* root = engine::scene::World::Get().CreateObject(def->name);
    auto* info = root->AddBehaviour<CourseInfo>();
    // The root shares ownership of the definition, so code that finds the CourseInfo can still
    // read it after the caller lets go.
    info->def = def;
    const Looks looks;
    // Needs the CourseInfo made above, because it records the sliding blocks there.
    BuildScenery(root, *def, *info, looks);
    BuildCheckpoints(root, *def, looks);
    BuildPickups(root, *def, looks);
    if (def->finish) BuildFinish(root, *def->finish, looks);
    for (std::size_t i = 0; i < def->tutorials.size(); ++i) {
        const TutorialTrigger& t = def->tutorials[i];
        // Like a block, a trigger's position is its minimum corner, so half the size is added to
        // reach the centre.
        Object* o = Child(root, "Tutorial_" + std::to_string(i), t.at + t.size * 0.5f);
        AddBox(o, t.size, true);
        o->AddBehaviour<game::level::Item_Tutorial_Trigger>()->Id = t.id;
    }
    for (std::size_t i = 0; i < def->messages.size(); ++i) {
        const Message& m = def->messages[i];
        Object* o = Child(root, "Message_" + std::to_string(i), m.at);
        auto* text = o->AddBehaviour<engine::render::WorldText>();
        text->text = SignText(m.text);
        text->height = m.size;
        o->AddBehaviour<game::ui::UI_MessageText>();
    }
    // Created for each course, even a boss one, because the boss and fight builders take it as the
    // player's start.
    Object* start = Child(root, "StartPoint", def->start);
    start->transform().SetRotation(YawRotation(def->startYaw));
    // The boss course's controller places the player itself.
    if (def->boss) {
        BuildBoss(root, *def->boss, start);
    } else {
        start->AddBehaviour<game::level::StartPoint>();
    }
    if (def->fight) BuildFight(root, *def, start);
    BuildCreatures(root, *def);
    auto* sky = root->AddBehaviour<game::level::UI_Environment>();
    sky->SkyBoxIndex = static_cast<int>(def->sky);
    // One entry for each value of Sky, in enum order, so the cast index above stays within the
    // list. A fourth sky would need this count raised.
    for (int i = 0; i < 3; ++i) sky->SkyBoxList.push_back(engine::render::SharedSky(i));
    // The course's own sky is its theme's look over the base.
    sky->SkyBoxList[static_cast<std::size_t>(sky->SkyBoxIndex)] = ThemeSky(def->theme, def->sky);
    sky->OtherSky = ThemeOtherSky(def->theme, def->sky);
    return root;
}

}  // namespace content::courses
