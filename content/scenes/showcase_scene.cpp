/*
 * Lays out the game's art on a stepped block stadium in front of one fixed camera.
 * BuildShowcaseScene creates the camera and sky, then the ground, then the director, and places
 * the props row by row at heights that must agree with TierTop. Props that move by themselves get
 * an Animator with either the shared standard controller or a one-state procedural one. Coins and
 * one-shot effects are instead handed to ShowcaseDirector, whose Update turns and replays them.
 */
#include "content/scenes/showcase_scene.h"

#include <cmath>
#include <fstream>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/standard_controller.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/platform/engine.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/sky.h"
#include "engine/render/static_geometry.h"
#include "engine/scene/world.h"
#include "game/art/atlas_layout.h"
#include "game/art/block_catalog.h"
#include "game/art/model_catalog.h"
#include "game/level/sky_box_type.h"
#include "game/level/ui_environment.h"

namespace content::scenes {

namespace {

using engine::render::ModelRenderer;
using engine::render::ParticleEmitter;
using engine::render::ParticleSettings;
using engine::scene::Object;
using engine::scene::World;

// Keeps the showcase alive: switches skies on 1/2/3, replays one-shot effects, spins coins.
class ShowcaseDirector : public engine::scene::Behaviour {
  public:
    // Both lists hold plain pointers filled in by BuildShowcaseScene, and Update uses them without
    // a check. Whatever is added here has to live as long as the director.
    std::vector<ParticleEmitter*> replay;
    std::vector<Object*> spinners;

    void Update() override {
        auto& input = engine::platform::Engine::Get().input();
        // Relies on the digit key codes being consecutive: i = 0 tests '1' and selects sky 0, i =
        // 2 tests '3' and selects sky 2.
        for (int i = 0; i < 3; ++i)
            if (input.GetKeyDown('1' + i))
                engine::render::SetSceneSky(object().world(), engine::render::SharedSky(i));
        const float dt = engine::core::Clock::Get().DeltaTime();
        timer_ += dt;
        // The timer restarts from zero and drops the overshoot, so the gap between replays is 1.6
        // s plus up to a frame. That is fine for a display, but it is no exact clock.
        if (timer_ > 1.6f) {
            timer_ = 0.0f;
            for (ParticleEmitter* e : replay) e->Play();
        }
        // Scaling by dt keeps the speed independent of the frame rate: 90 degrees a second, a full
        // turn in four seconds.
        for (Object* o : spinners) o->transform().Rotate({0, 1, 0}, 90.0f * dt);
    }

  private:
    // Starts at the threshold, so the first Update with time elapsed plays the effects at once
    // instead of after 1.6 s.
    float timer_ = 1.6f;
};

// A one-state machine for props: a procedural pose forever.
engine::anim::ControllerPtr PropController(engine::anim::PoseFunction pose) {
    // defaultState names the state to begin in, so it must match the name of the single state
    // pushed below.
    auto c = std::make_shared<engine::anim::AnimatorController>();
    c->defaultState = "Idle";
    engine::anim::AnimState idle;
    idle.name = "Idle";
    idle.pose = std::move(pose);
    idle.length = 1.0f;
    c->states.push_back(std::move(idle));
    return c;
}

// The camera sits at negative z and looks towards positive z, so the default yaw of 180 turns a
// model's own +z side to the viewer. Callers vary it by a few degrees to show a little of the
// flank.
Object* Place(World& world, const std::string& name, engine::render::ModelPtr model,
              engine::render::MaterialPtr material, glm::vec3 position, float yaw = 180.0f,
              float scale = 1.0f) {
    Object* o = world.CreateObject(name);
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles({0, yaw, 0});
    o->transform().SetLocalScale(glm::vec3(scale));
    auto* r = o->AddBehaviour<ModelRenderer>();
    r->model = std::move(model);
    r->material = std::move(material);
    return o;
}

// Returns the animator so that the caller can choose a state, set a parameter or shift its phase
// straight away.
engine::anim::Animator* Animate(Object* o, engine::anim::ControllerPtr controller) {
    auto* a = o->AddBehaviour<engine::anim::Animator>();
    a->controller = std::move(controller);
    return a;
}

void Label(World& world, const std::string& text, glm::vec3 position, float height, glm::vec4 color) {
    Object* o = world.CreateObject("Label " + text);
    o->transform().SetPosition(position);
    auto* t = o->AddBehaviour<engine::render::WorldText>();
    t->text = text;
    t->height = height;
    t->color = color;
}

// The callers give each effect a different fixed seed.
ParticleEmitter* Effect(World& world, const std::string& name, glm::vec3 position, const ParticleSettings& s,
                        std::uint32_t seed) {
    Object* o = world.CreateObject(name);
    o->transform().SetPosition(position);
    auto* e = o->AddBehaviour<ParticleEmitter>();
    e->settings = s;
    e->seed = seed;
    return e;
}

// The height of the stepped ground: a small stadium, each row of the show a step higher
// than the one before, so that one view sees them all.
int TierTop(int z) {
    // The result is the y on which things stand at that z, because the topmost block fills the
    // cell from top - 1 to top. A prop at z = 10.5 is in cell 10, which gives 3, and so is placed
    // at y = 3. Changing a limit here means moving the props of that row too.
    return z < 2 ? 0 : z < 5 ? 1 : z < 9 ? 2 : z < 13 ? 3 : 4;
}

// The stepped ground and the rows of block samples, merged into one static mesh.
void BuildGround(World& world) {
    using game::art::BlockMaterial;
    std::vector<engine::render::StaticBlock> blocks;
    auto add = [&](glm::ivec3 p, BlockMaterial m) {
        blocks.push_back({glm::vec3(p), glm::vec3(p) + glm::vec3(1), static_cast<int>(m)});
    };
    for (int x = -17; x < 17; ++x)
        for (int z = -2; z < 24; ++z) {
            const int top = TierTop(z);
            // Starting at -1 gives even the lowest tier one layer. With top = 0 the column is a
            // single grass block at y = -1; with top = 3 it is dirt at -1, 0 and 1 under grass at
            // 2.
            for (int y = -1; y < top; ++y) {
                BlockMaterial m = y == top - 1 ? BlockMaterial::Grass : BlockMaterial::Dirt;
                // The checkerboard also holds for negative x: there the remainder is -1 instead of
                // 1, and both count as true.
                if (top == 4 && y == top - 1) m = (x + z) % 2 ? BlockMaterial::Stone : BlockMaterial::Cobble;
                // Runs after the line above so that it can override it: a darker pad eight cells
                // wide, from z = 15 to the back, lies under the dragon at (0, 4, 19.5).
                if (top == 4 && y == top - 1 && x >= -4 && x < 4 && z >= 15)
                    m = (x + z) % 2 ? BlockMaterial::DarkStone : BlockMaterial::Magma;
                add({x, y, z}, m);
            }
        }
    // One sample of every material, two rows standing on the third step.
    const int count = game::art::kBlockMaterialCount;
    // Rounds up, so an odd count puts the extra sample in the first row. For example, 17 materials
    // would give 9 per row, split 9 and 8.
    const int perRow = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow, col = i % perRow;
        // Every second cell is used, which leaves a gap around each sample and roughly centres the
        // row on x = 0. With 9 per row, x runs from -8 to 8. The rows at z = 6 and z = 8 are both
        // on the tier whose top is 2.
        add({-perRow + col * 2 + 1, 2, 6 + row * 2}, static_cast<BlockMaterial>(i));
    }
    // Water and glass side by side and stacked, to show their inner faces culled.
    for (int y = 2; y < 4; ++y) {
        add({15, y, 6}, BlockMaterial::Glass);
        add({15, y, 7}, BlockMaterial::Glass);
        add({-16, y, 6}, BlockMaterial::Water);
        add({-16, y, 7}, BlockMaterial::Water);
    }
    Object* o = world.CreateObject("Course");
    auto* geometry = o->AddBehaviour<engine::render::StaticGeometry>();
    geometry->materials = game::art::BlockBucketMaterials();
    geometry->SetBlocks(blocks, game::art::BlockLooks());
}

void BuildBillboards(World& world) {
    std::ifstream in(engine::core::AssetPath(game::art::kUiIndex));
    // The last argument turns parse exceptions off, so an absent or malformed index comes back as
    // a discarded value. The scene then simply has no sprites.
    nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
    if (index.is_discarded() || !index.contains("sprites")) return;
    auto texture = engine::render::Texture::Load(game::art::kUiAtlas);
    texture->smooth = true;
    const float w = index.value("width", 512.0f), h = index.value("height", 512.0f);
    const char* names[] = {"heart_full",    "coin",     "lock",       "star",
                           "icon_settings", "mode_day", "mode_night", "button_green"};
    float x = -13.6f;
    for (const char* name : names) {
        // A name the index lacks is skipped before x advances, so the row closes up without a
        // hole.
        if (!index["sprites"].contains(name)) continue;
        const auto& s = index["sprites"][name];
        const float sx = s["x"], sy = s["y"], sw = s["w"], sh = s["h"];
        Object* o = world.CreateObject(std::string("Sprite ") + name);
        o->transform().SetPosition({x, 8.9f, 21.0f});
        auto* b = o->AddBehaviour<engine::render::Billboard>();
        b->texture = texture;
        // The vertical pair is swapped, larger y first and smaller y last. A 64-pixel square at
        // (0, 64) in a 512-pixel atlas gives {0, 0.25, 0.125, 0.125}.
        b->uv = {sx / w, (sy + sh) / h, (sx + sw) / w, sy / h};
        // 64 pixels become 0.9 units, which fits the 1.1 spacing below. Wider sprites grow in
        // proportion, while the step between them stays the same.
        b->size = glm::vec2(sw / 64.0f, sh / 64.0f) * 0.9f;
        if (std::string(name).starts_with("icon")) b->color = {0.25f, 0.2f, 0.45f, 1.0f};
        x += 1.1f;
    }
}

}  // namespace

void BuildShowcaseScene(World& world) {
    Object* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform().SetPosition({0.0f, 8.0f, -9.5f});
    cameraObject->transform().LookAt({0.0f, 2.6f, 9.0f});
    cameraObject->AddBehaviour<engine::render::Camera>()->fieldOfView = 55.0f;

    auto* environment = world.CreateObject("UI_Environment")->AddBehaviour<game::level::UI_Environment>();
    environment->SkyBoxIndex = static_cast<int>(game::level::SkyBoxType::Sunrise);
    // The list takes the same shared skies in the same order as the keys in ShowcaseDirector
    // select them.
    for (int i = 0; i < 3; ++i) environment->SkyBoxList.push_back(engine::render::SharedSky(i));

    BuildGround(world);
    // Created before the props because the coins and one-shot effects further down are appended to
    // its lists.
    auto* director = world.CreateObject("ShowcaseDirector")->AddBehaviour<ShowcaseDirector>();
    const auto standard = engine::anim::StandardController();
    const auto items = game::art::ItemsMaterial();
    const glm::vec4 gold{1.0f, 0.86f, 0.3f, 1.0f};

    // The twenty skins in two rows, a few of them running.
    for (int id = 0; id < game::art::kSkinCount; ++id) {
        // Row and height go together: skin 13 has row 1 and column 3, so it stands at x = -2.1, y
        // = 1, z = 3.6, where TierTop also gives 1. A third row would need a matching tier.
        const int row = id / 10, col = id % 10;
        Object* o = Place(world, "Skin " + std::to_string(id), game::art::models::Character(),
                          game::art::SkinMaterial(id),
                          {-6.3f + 1.4f * static_cast<float>(col), static_cast<float>(row),
                           0.6f + 3.0f * static_cast<float>(row)});
        o->GetBehaviour<ModelRenderer>()->castShadow = true;
        auto* a = Animate(o, standard);
        // Among twenty skins this picks 3, 10 and 17 to run; the others stand still.
        a->SetFloat("Speed", id % 7 == 3 ? 1.0f : 0.0f);
        // Advancing each animator by a different amount spreads the phases, so the crowd does not
        // move in unison. The speed is set first so that the advance already works with it.
        a->Advance(0.13f * static_cast<float>(id));
    }
    Label(world, "SKINS", {-8.6f, 1.2f, 0.6f}, 0.5f, gold);

    // Pets, the two enemies and the first-person hand on the fourth step.
    for (int id = 0; id < game::art::kPetCount; ++id) {
        Object* o = Place(world, "Pet " + std::to_string(id), game::art::models::Pet(id), items,
                          {-10.8f + 1.7f * static_cast<float>(id), 3.0f, 10.5f}, 190.0f, 1.5f);
        o->GetBehaviour<ModelRenderer>()->castShadow = true;
        o->GetBehaviour<ModelRenderer>()->shadowRadius = 0.3f;
        auto* a = Animate(o, standard);
        // Ids 1, 5, 9 and so on move, while the rest idle.
        a->SetFloat("Speed", id % 4 == 1 ? 0.8f : 0.0f);
        a->Advance(0.2f * static_cast<float>(id));
    }
    Object* brute = Place(world, "Brute", game::art::models::Brute(), items, {7.4f, 3.0f, 10.8f}, 175.0f);
    // The enemies are put into a state by name instead of through Speed, so the name has to exist
    // in the standard controller.
    Animate(brute, standard)->Play("Run");
    Object* crawler =
        Place(world, "Crawler", game::art::models::Crawler(), items, {9.8f, 3.0f, 10.8f}, 195.0f);
    Animate(crawler, standard)->Play("Idle");
    Place(world, "Hand", game::art::models::Hand(), game::art::SkinMaterial(0), {12.2f, 4.2f, 10.5f}, 150.0f,
          1.4f);
    Label(world, "PETS & ENEMIES", {-12.6f, 4.7f, 10.5f}, 0.42f, {0.6f, 0.85f, 1.0f, 1.0f});
    Label(world, "BLOCKS", {-12.2f, 3.6f, 5.2f}, 0.42f, {0.6f, 1.0f, 0.7f, 1.0f});

    // The top step: items and the dragon.
    Object* dragon =
        Place(world, "Dragon", game::art::models::Dragon(), items, {0.0f, 4.0f, 19.5f}, 195.0f, 1.2f);
    Animate(dragon, standard)->Play("Idle");
    Place(world, "FinishGate", game::art::models::FinishGate(), items, {-11.0f, 4.0f, 18.0f}, 180.0f);
    Object* checkpoint =
        Place(world, "Checkpoint", game::art::models::Checkpoint(), items, {-7.0f, 4.0f, 15.0f});
    // The crystal bobs 0.15 either way from its rest position and turns steadily. Both values are
    // computed from the time alone, so no state is carried from pose to pose.
    Animate(checkpoint, PropController([](const engine::anim::PoseContext& c, engine::anim::Pose& p) {
                p["Crystal"].offset = {0.0f, 0.15f * std::sin(c.time * 2.0f), 0.0f};
                p["Crystal"].euler = {0.0f, c.time * 90.0f, 0.0f};
            }));
    Effect(world, "CheckpointGlow", {-7.0f, 4.3f, 15.0f},
           ParticleSettings::RisingGlow({0.3f, 1.0f, 0.85f, 0.9f}), 3);
    Label(world, "CHECKPOINT", {-7.0f, 6.6f, 15.0f}, 0.45f, {1.0f, 1.0f, 1.0f, 1.0f});
    // The starting yaws 0, 40 and 80 stay apart because the director turns all three coins at the
    // same speed.
    for (int i = 0; i < 3; ++i) {
        Object* coin =
            Place(world, "Coin", game::art::models::Coin(), items,
                  {-14.0f + 0.9f * static_cast<float>(i), 4.0f, 14.5f}, 40.0f * static_cast<float>(i));
        director->spinners.push_back(coin);
    }
    Object* chest =
        Place(world, "Chest", game::art::models::Chest(), items, {-4.2f, 4.0f, 14.5f}, 165.0f, 1.2f);
    Animate(chest, PropController([](const engine::anim::PoseContext& c, engine::anim::Pose& p) {
                // The angle swings between -10 and -60 degrees, so the lid never reaches zero.
                p["Lid"].euler = {-35.0f - 25.0f * std::sin(c.time * 1.5f), 0.0f, 0.0f};
            }));
    Effect(world, "ChestSparkle", {-4.2f, 5.0f, 14.5f}, ParticleSettings::Sparkle({1.0f, 0.9f, 0.4f, 1.0f}),
           5);
    Place(world, "Tnt", game::art::models::Tnt(), items, {4.2f, 4.0f, 14.5f}, 200.0f);
    // Only the explosion and the coin burst are registered for replay; the glows and the sparkle
    // are left to run by themselves. The burst is centred over the middle coin, at x = -14.0 + 0.9
    // = -13.1.
    director->replay.push_back(
        Effect(world, "Explosion", {6.0f, 5.0f, 15.5f}, ParticleSettings::Explosion(), 9));
    director->replay.push_back(Effect(world, "CoinBurst", {-13.1f, 5.0f, 14.5f},
                                      ParticleSettings::Burst({1.0f, 0.8f, 0.2f, 1.0f}), 11));
    Object* water = Place(world, "Water", game::art::models::Water(), items, {8.5f, 4.0f, 15.0f});
    Animate(water, PropController([](const engine::anim::PoseContext& c, engine::anim::Pose& p) {
                p["Drop"].offset = {0.0f, 0.12f * std::sin(c.time * 2.5f), 0.0f};
            }));
    Object* fire = Place(world, "MagmaFire", game::art::models::MagmaFire(), items, {10.8f, 4.0f, 15.0f});
    // Each flame part has its own frequency, and two also have a phase shift, so they flicker out
    // of step. The height factor stays between 0.8 and 1.2, so no part collapses or flips.
    Animate(fire, PropController([](const engine::anim::PoseContext& c, engine::anim::Pose& p) {
                p["Flame"].scale = {1.0f, 1.0f + 0.15f * std::sin(c.time * 9.0f), 1.0f};
                p["Flame2"].scale = {1.0f, 1.0f + 0.2f * std::sin(c.time * 11.0f + 1.0f), 1.0f};
                p["Flame3"].scale = {1.0f, 1.0f + 0.2f * std::sin(c.time * 13.0f + 2.0f), 1.0f};
                p["FlameCore"].scale = {1.0f, 1.0f + 0.1f * std::sin(c.time * 7.0f), 1.0f};
            }));
    Effect(world, "FireGlow", {10.8f, 4.9f, 15.0f}, ParticleSettings::RisingGlow({1.0f, 0.55f, 0.15f, 0.9f}),
           13);
    Place(world, "Cage", game::art::models::Cage(), items, {13.0f, 4.0f, 18.5f}, 200.0f);
    // Shares the cage's x, z and yaw and is raised 0.16, so the two models read as one exhibit and
    // must be moved together.
    Place(world, "Egg", game::art::models::Egg(), items, {13.0f, 4.16f, 18.5f}, 200.0f, 1.2f);
    BuildBillboards(world);
}

}  // namespace content::scenes
