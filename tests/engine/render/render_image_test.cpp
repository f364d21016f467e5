// Draws a fixed scene offscreen and compares it with a reference picture kept in the
// repository: a blank, black, mis-wound or mis-lit frame fails, tiny rasteriser noise does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "engine/anim/animator.h"
#include "engine/anim/standard_controller.h"
#include "engine/platform/shell.h"
#include "engine/render/billboard.h"
#include "engine/render/box_visual.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/overdraw_probe.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sky.h"
#include "engine/render/static_geometry.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/warm_up.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine::render;

constexpr int kWidth = 320, kHeight = 180;

// A four-tile test atlas: red, green, blue and white-checked, made here so that the
// reference does not move when the game's art changes.
TexturePtr TestAtlas() {
    Image image;
    image.width = image.height = 16;
    image.rgba.resize(16 * 16 * 4);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Tiles are numbered along the rows: pixel (10, 3) gives 0 * 2 + 1 = 1, the green one.
            const int tile = (y / 8) * 2 + x / 8;
            // The dot is the 2x2 middle of the 8x8 tile, drawn at half brightness, so a tile that
            // is stretched or shifted on a face shows in the picture.
            const bool dot = (x % 8 == 3 || x % 8 == 4) && (y % 8 == 3 || y % 8 == 4);
            const std::uint8_t rgb[4][3] = {{230, 70, 60}, {90, 200, 80}, {70, 120, 230}, {240, 240, 240}};
            std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * 16 + x) * 4];
            for (int c = 0; c < 3; ++c)
                p[c] = dot ? static_cast<std::uint8_t>(rgb[tile][c] / 2) : rgb[tile][c];
            p[3] = 255;
        }
    return Texture::FromImage(image, "test atlas");
}

// Gives two corners as u, v, u, v, with the larger v first: tile 1 is (0.5, 0.5, 1, 0). Swapping
// the two v values would turn the tile upside down on its face.
glm::vec4 TileUv(int tile) {
    const float x = static_cast<float>(tile % 2) * 0.5f, y = static_cast<float>(tile / 2) * 0.5f;
    return {x, y + 0.5f, x + 0.5f, y};
}

class RenderImageTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::platform::Shell::Options options;
        options.headless = true;
        options.needGl = true;
        options.width = kWidth;
        options.height = kHeight;
        options.stencilBits = 8;  // for the fragment counts
        std::string error;
        ASSERT_TRUE(shell_.Init(options, &error)) << error;
        renderer_ = std::make_unique<Renderer>();
        ASSERT_TRUE(renderer_->Init(shell_.glApi(), &error)) << error;
    }
    void TearDown() override {
        renderer_.reset();
        EngineTest::TearDown();
    }

    // Fills the world with one of each kind of thing the renderer draws. Art, pose time and
    // particle seed are all fixed here, so tests that share the scene start from the same picture;
    // changing a value here calls for new reference pictures.
    void BuildScene() {
        engine::scene::World::BuildScope scope(world());
        auto* cam = world().CreateObject("cam");
        cam->transform().SetPosition({0, 4, -7});
        cam->transform().LookAt({0, 0.5f, 1});
        cam->AddBehaviour<Camera>();

        const TexturePtr atlas = TestAtlas();
        std::vector<BlockLook> looks(3);
        for (int i = 0; i < 3; ++i) {
            // All six faces take the look's own tile, then the top is replaced by the pale one, so
            // the top and sides of a block can be told apart.
            looks[static_cast<std::size_t>(i)].faceUv.fill(TileUv(i));
            looks[static_cast<std::size_t>(i)].faceUv[static_cast<int>(BoxFace::PosY)] = TileUv(3);
        }
        // A look's bucket picks the entry of the materials list below: bucket 1 is the blended
        // material, and the other two looks stay with the first one. The order of that list must
        // match.
        looks[2].bucket = 1;
        looks[2].opaque = false;
        looks[2].color = {1, 1, 1, 0.5f};
        std::vector<StaticBlock> blocks;
        // A floor of 8 by 6 blocks with its top at y = 0. An odd sum picks look 0, negative sums
        // included: for x = -4, z = -1 the remainder is -1, which still counts as true.
        for (int x = -4; x < 4; ++x)
            for (int z = -2; z < 4; ++z)
                blocks.push_back({{x, -1, z}, {x + 1, 0, z + 1}, (x + z) % 2 ? 0 : 1});
        blocks.push_back({{2, 0, 0}, {3, 1, 1}, 2});
        auto* geometry = world().CreateObject("course")->AddBehaviour<StaticGeometry>();
        auto opaque = std::make_shared<Material>();
        opaque->texture = atlas;
        auto clear = std::make_shared<Material>();
        clear->texture = atlas;
        clear->blend = BlendMode::Alpha;
        geometry->materials = {opaque, clear};
        geometry->SetBlocks(blocks, looks);

        // A two-box figure, posed mid-run by the animator.
        auto model = std::make_shared<ModelDef>();
        BoxPart body;
        body.name = "Body";
        body.pivot = {0, 0.6f, 0};
        body.min = {-0.3f, 0, -0.2f};
        body.max = {0.3f, 0.7f, 0.2f};
        body.faceUv.fill(TileUv(0));
        // The copy keeps the body's pivot at 0.6, so a leg reaching 0.6 down from it ends at the
        // floor, y = 0.
        BoxPart leg = body;
        leg.name = "LegL";
        leg.parent = -1;
        leg.min = {-0.1f, -0.6f, -0.1f};
        leg.max = {0.1f, 0, 0.1f};
        leg.faceUv.fill(TileUv(2));
        BoxPart head = body;
        head.name = "Head";
        // The parent is an index into the parts list below, where the body comes first; reordering
        // that list would hang the head on another part.
        head.parent = 0;
        head.pivot = {0, 0.7f, 0};
        head.min = {-0.25f, 0, -0.25f};
        head.max = {0.25f, 0.5f, 0.25f};
        head.faceUv.fill(TileUv(1));
        model->parts = {body, leg, head};
        auto* figure = world().CreateObject("figure");
        figure->transform().SetPosition({-1, 0, 0});
        auto* r = figure->AddBehaviour<ModelRenderer>();
        r->model = model;
        r->material = opaque;
        auto* animator = figure->AddBehaviour<engine::anim::Animator>();
        animator->controller = engine::anim::StandardController();
        animator->Play("Run");
        // The clip is advanced by a set time instead of the clock, so the figure has the same pose
        // in each run.
        animator->Advance(0.15f);

        auto* box = world().CreateObject("box");
        box->transform().SetPosition({0.5f, 0.5f, 2});
        box->AddBehaviour<BoxVisual>()->color = {1.0f, 0.8f, 0.2f, 1.0f};

        auto* glow = world().CreateObject("glow");
        glow->transform().SetPosition({1, 1.5f, -1});
        auto* e = glow->AddBehaviour<ParticleEmitter>();
        e->settings = ParticleSettings::Sparkle({0.4f, 1.0f, 0.9f, 1.0f});
        e->seed = 7;
        // The emitter waits for a test to start it, so tests that never call Play draw the scene
        // without depending on particle time.
        e->playOnEnable = false;
    }

    // Renders one frame and reads it back. The renderer's stats and redrawn area then describe
    // this frame, so a test must read them before it draws again.
    Image Draw() {
        renderer_->Render(world(), kWidth, kHeight);
        return renderer_->ReadPixels(kWidth, kHeight);
    }

    // The mean red, green and blue on the 0 to 255 scale, alpha left out. The sum is kept in
    // doubles and divided by the number of pixels, a quarter of the bytes.
    static glm::vec3 Mean(const Image& image) {
        glm::dvec3 sum(0.0);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4)
            sum += glm::dvec3(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]);
        return glm::vec3(sum / static_cast<double>(image.rgba.size() / 4));
    }
    // Returned as signed ints, so that two pixels can be subtracted without wrapping round. The
    // coordinates are not checked: they must lie inside the picture.
    static glm::ivec3 Pixel(const Image& image, int x, int y) {
        const std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * image.width + x) * 4];
        return {p[0], p[1], p[2]};
    }

    // Declared before the renderer, so it is also destroyed after it if the teardown has not
    // already released the renderer.
    engine::platform::Shell shell_;
    std::unique_ptr<Renderer> renderer_;
};

TEST_F(RenderImageTest, FixedSceneMatchesItsReference) {
    BuildScene();
    auto* e = world().FindObjectOfType<ParticleEmitter>();
    e->Play();
    // Twenty steps of a sixtieth bring the particles to a third of a second, with no real time
    // involved.
    for (int i = 0; i < 20; ++i) e->Simulate(1.0f / 60.0f);
    const Image image = Draw();
    // Sky dome and its sprites, opaque course, see-through course, models, boxes, particles.
    EXPECT_EQ(renderer_->stats().drawCalls, 7u);

    // Not blank: many colours and no flat frame.
    std::set<std::uint32_t> colours;
    // Red, green and blue are packed into 24 bits of one number, so the set counts distinct
    // colours and alpha plays no part.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        colours.insert(static_cast<std::uint32_t>(image.rgba[i]) << 16 | image.rgba[i + 1] << 8 |
                       image.rgba[i + 2]);
    EXPECT_GT(colours.size(), 200u);

    // The two GL flavours have separate reference pictures, so a difference between them does not
    // have to fit inside the tolerances below.
    const std::string api = shell_.glApi() == engine::render::GlApi::Es30 ? "es30" : "core33";
    const std::filesystem::path reference = std::filesystem::path(ZARN_TEST_SOURCE_DIR) /
                                            "engine/render/reference" / ("fixed_scene_" + api + ".png");
    Image expected;
    std::string error;
    // A picture that cannot be read is written from this frame, and the test still fails, so a
    // first run cannot pass against its own output.
    if (!ReadImageFile(reference.string(), expected, &error)) {
        std::filesystem::create_directories(reference.parent_path());
        WritePng(reference.string(), image, nullptr);
        FAIL() << "no reference picture; wrote " << reference << " - look at it and commit it";
    }
    ASSERT_EQ(expected.width, kWidth);
    ASSERT_EQ(expected.height, kHeight);
    // The mean catches a change of light or colour over the whole frame, which may be too small at
    // each single pixel for the check that follows.
    const glm::vec3 mean = Mean(image), want = Mean(expected);
    EXPECT_LT(glm::length(mean - want), 4.0f) << "mean colour moved";
    int off = 0;
    // Samples a grid of 9 by 5 points, from (32, 30) to (288, 150), leaving out the picture's
    // border. A point is off when one channel differs by more than 24, and 2 of the 45 may be off,
    // since a point on an edge can fall either way.
    for (int gy = 1; gy < 6; ++gy)
        for (int gx = 1; gx < 10; ++gx) {
            const int x = gx * kWidth / 10, y = gy * kHeight / 6;
            const glm::ivec3 d = glm::abs(Pixel(image, x, y) - Pixel(expected, x, y));
            if (std::max({d.x, d.y, d.z}) > 24) ++off;
        }
    EXPECT_LE(off, 2) << "key pixels differ from " << reference;
    if (HasFailure())
        WritePng((dir_.path().parent_path() / ("zarn_fixed_scene_actual_" + api + ".png")).string(), image,
                 nullptr);
}

// The sky fills what the opaque world leaves, and nothing it covers: no pixel is left undrawn
// and none is shaded both for the world and for the sky.
TEST_F(RenderImageTest, TheSkyFillsOnlyWhatTheOpaqueWorldLeaves) {
    BuildScene();
    OverdrawProbe probe;
    if (const std::string why = probe.Start(shell_.glApi()); !why.empty()) GTEST_SKIP() << why;
    renderer_->probe = &probe;
    const Image counted = Draw();
    renderer_->probe = nullptr;
    const auto& sky = probe.LastFrame(RenderPass::Sky);
    const auto& course = probe.LastFrame(RenderPass::Course);
    const auto& characters = probe.LastFrame(RenderPass::Characters);
    ASSERT_EQ(sky.size(), static_cast<std::size_t>(kWidth * kHeight));
    std::size_t world = 0, bare = 0, both = 0, holes = 0;
    for (std::size_t i = 0; i < sky.size(); ++i) {
        const bool solid = course[i] + characters[i] > 0;
        world += solid;
        bare += sky[i] > 0 && !solid;
        both += sky[i] > 0 && solid;
        holes += sky[i] == 0 && !solid;
    }
    EXPECT_GT(world, sky.size() / 8);
    EXPECT_GT(bare, sky.size() / 10);
    EXPECT_EQ(both, 0u);
    EXPECT_EQ(holes, 0u);
    const auto results = probe.Results();
    ASSERT_EQ(results.size(), 1u);
    const auto& figures = results[0].second;
    EXPECT_EQ(figures.frames, 1);
    EXPECT_NEAR(figures.passes[0].shareDrawn, static_cast<double>(bare) / static_cast<double>(sky.size()),
                1e-9);
    // Counting leaves the picture as it was. softpipe rounds a few shaded values one step
    // differently while the stencil stage is on, so one step is allowed.
    const Image plain = Draw();
    ASSERT_EQ(plain.rgba.size(), counted.rgba.size());
    int worst = 0;
    for (std::size_t i = 0; i < plain.rgba.size(); ++i)
        worst = std::max(worst, std::abs(int(plain.rgba[i]) - int(counted.rgba[i])));
    EXPECT_LE(worst, 1);
}

// The particles are not started and nothing else changes between the draws, so any difference
// comes from the sky. Night must stay under 60% of the day's summed channels: a day of 400 allows
// less than 240.
TEST_F(RenderImageTest, NightSkyDarkensTheSameScene) {
    BuildScene();
    const glm::vec3 day = Mean(Draw());
    SetSceneSky(world(), SharedSky(1));
    const glm::vec3 night = Mean(Draw());
    SetSceneSky(world(), SharedSky(2));
    const glm::vec3 lava = Mean(Draw());
    EXPECT_LT(night.x + night.y + night.z, 0.6f * (day.x + day.y + day.z));
    EXPECT_GT(lava.x, lava.z * 1.5f);  // the lava sky and its light are red
}

// Only the chunks of the course in view are drawn: not the one behind the camera, nor the one
// past the end of the fog, unless it glows through; turning round swaps them.
TEST_F(RenderImageTest, OnlyTheChunksInViewAreDrawn) {
    engine::scene::Object* cam = nullptr;
    engine::scene::Object* course = nullptr;
    {
        engine::scene::World::BuildScope scope(world());
        cam = world().CreateObject("cam");
        cam->AddBehaviour<Camera>();
        std::vector<BlockLook> looks(2);
        looks[1].glow = 1.0f;
        // Measured from the sky's own fog end, so the far blocks stay beyond the fog if that
        // distance is tuned.
        const float beyondFog = SceneSky(world())->fogEnd + 60.0f;
        course = world().CreateObject("course");
        auto* geometry = course->AddBehaviour<StaticGeometry>();
        geometry->materials = {std::make_shared<Material>()};
        auto unit = [](glm::vec3 at, int look) { return StaticBlock{at, at + glm::vec3(1.0f), look}; };
        // In order: ahead, behind, far and plain, far and glowing. The lamp stands 40 to the side
        // of the plain far block; in one chunk with it, both would be drawn and the count would be
        // 36 instead of 24.
        geometry->SetBlocks({unit({0, 0, 10}, 0), unit({0, 0, -10}, 0), unit({0, 0, beyondFog}, 0),
                             unit({40, 0, beyondFog}, 1)},
                            looks);
    }
    // A frame without the course gives the sky's own triangles and calls, so the checks below
    // count only what the course adds.
    course->SetActive(false);
    Draw();
    const FrameStats without = renderer_->stats();
    course->SetActive(true);
    Draw();
    // A lone block has 6 faces of 2 triangles, 12 in all, so the two blocks in view add 24.
    EXPECT_EQ(renderer_->stats().triangles, without.triangles + 24) << "the block ahead and the lamp";
    EXPECT_LE(renderer_->stats().drawCalls, without.drawCalls + 2);
    cam->transform().LookAt({0, 0, -1});
    Draw();
    // After the turn only the near block at z = -10 is ahead. The lamp is now behind the camera,
    // so its glow no longer keeps it in the frame.
    EXPECT_EQ(renderer_->stats().triangles, without.triangles + 12) << "the block behind";
    EXPECT_EQ(renderer_->stats().drawCalls, without.drawCalls + 1);
}

// A floating text is one draw of the font's distance field: its fill and its outline both
// show, accented letters included, with no extra pass for the outline.
TEST_F(RenderImageTest, WorldTextIsOneDrawWithItsOutline) {
    WorldText* text = nullptr;
    {
        engine::scene::World::BuildScope scope(world());
        auto* cam = world().CreateObject("cam");
        cam->transform().SetPosition({0, 0, -5});
        cam->transform().LookAt({0, 0, 0});
        cam->AddBehaviour<Camera>();
        text = world().CreateObject("sign")->AddBehaviour<WorldText>();
        // The letters are given as UTF-8 bytes. A hex escape takes in all the hex digits that
        // follow it, which works here because t is not one; a letter from a to f in its place
        // would need the string split.
        text->text = "\xC3\x89t\xC3\xA9";  // "Été"
        text->height = 2.5f;
        text->color = {1, 1, 1, 1};
        text->outlineColor = {1, 0, 0, 1};
    }
    // The same scene is first drawn with the text off, so the difference in draw calls belongs to
    // the text alone.
    text->SetEnabled(false);
    Draw();
    const auto without = renderer_->stats().drawCalls;
    text->SetEnabled(true);
    const Image image = Draw();
    EXPECT_EQ(renderer_->stats().drawCalls, without + 1);
    int fill = 0, outline = 0;
    // Counts near-white pixels as fill and strong reds as outline. A blend of the two, such as
    // (255, 128, 128), counts as neither, so soft edges cannot make up for a missing fill or
    // outline.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        const std::uint8_t r = image.rgba[i], g = image.rgba[i + 1], b = image.rgba[i + 2];
        if (r > 235 && g > 235 && b > 235) ++fill;
        if (r > 200 && g < 60 && b < 60) ++outline;
    }
    EXPECT_GT(fill, 400);
    EXPECT_GT(outline, 300);
    if (HasFailure())
        WritePng((dir_.path().parent_path() / "zarn_world_text_actual.png").string(), image, nullptr);
}

// Models are posed on the GPU from their part matrices: each part of a posed, turned and
// scaled figure shows its own colour where the CPU's part matrix puts that part's box.
TEST_F(RenderImageTest, PosedModelPartsLandWhereTheirMatricesPutThem) {
    ModelRenderer* r = nullptr;
    const Camera* camera = nullptr;
    {
        engine::scene::World::BuildScope scope(world());
        auto* cam = world().CreateObject("cam");
        cam->transform().SetPosition({0, 1.6f, -4});
        cam->transform().LookAt({0, 1.1f, 0});
        camera = cam->AddBehaviour<Camera>();
        auto model = std::make_shared<ModelDef>();
        // Flat self-lit colours, so a pixel tells which part it shows.
        auto part = [](const char* name, int parent, glm::vec3 pivot, glm::vec3 min, glm::vec3 max,
                       glm::vec4 color) {
            // Full glow keeps the light from shading the colour, which the check below compares
            // with the pixel almost exactly.
            BoxPart p;
            p.name = name;
            p.parent = parent;
            p.pivot = pivot;
            p.min = min;
            p.max = max;
            p.color = color;
            p.glow = 1.0f;
            return p;
        };
        model->parts = {
            part("Body", -1, {0, 0.7f, 0}, {-0.35f, 0, -0.2f}, {0.35f, 0.7f, 0.2f}, {1, 0, 0, 1}),
            part("Head", 0, {0, 0.7f, 0}, {-0.25f, 0, -0.25f}, {0.25f, 0.5f, 0.25f}, {0, 1, 0, 1}),
            part("ArmL", 0, {-0.55f, 0.65f, 0}, {-0.12f, -0.6f, -0.12f}, {0.12f, 0, 0.12f}, {0, 0, 1, 1}),
            part("LegR", -1, {0.17f, 0.7f, 0}, {-0.12f, -0.7f, -0.12f}, {0.12f, 0, 0.12f}, {1, 1, 0, 1}),
        };
        auto* figure = world().CreateObject("figure");
        // The move, the turn and the uneven placing of the limbs keep the figure from being
        // symmetric, so a matrix applied in the wrong order moves the parts visibly.
        figure->transform().SetPosition({0.2f, 0, 0.5f});
        figure->transform().SetEulerAngles({0, 25, 0});
        figure->transform().SetLocalScale(glm::vec3(1.3f));
        r = figure->AddBehaviour<ModelRenderer>();
        r->model = model;
        auto* animator = figure->AddBehaviour<engine::anim::Animator>();
        animator->controller = engine::anim::StandardController();
        animator->Play("Run");
        animator->Advance(0.15f);
    }
    const Image image = Draw();
    std::vector<glm::mat4> posed, rest;
    r->PartMatrices(posed);
    // With no pose given, these are the matrices at rest, under the same object transform as the
    // posed ones.
    PosePartMatrices(*r->model, nullptr, r->transform().localToWorld(), rest);
    // Fatal, because the loop uses one index for both the matrices and the parts.
    ASSERT_EQ(posed.size(), r->model->parts.size());
    const glm::vec2 viewport(kWidth, kHeight);
    for (std::size_t i = 0; i < posed.size(); ++i) {
        const BoxPart& part = r->model->parts[i];
        // The middle of the box in the part's own space: (0, 0.25, 0) for the head. The point lies
        // inside the box, so its pixel shows the part's surface as long as no other part stands in
        // front.
        const glm::vec4 centre((part.min + part.max) * 0.5f, 1.0f);
        const glm::vec3 at = camera->WorldToScreenPoint(glm::vec3(posed[i] * centre), viewport);
        const glm::ivec3 want(glm::vec3(part.color) * 255.0f);
        const glm::ivec3 d = glm::abs(Pixel(image, static_cast<int>(at.x), static_cast<int>(at.y)) - want);
        EXPECT_LE(std::max({d.x, d.y, d.z}), 12) << part.name << " at " << at.x << "," << at.y;
        if (part.name == "LegR") {  // the pose moved it, so this checks the pose, not the rest
            const glm::vec3 still = camera->WorldToScreenPoint(glm::vec3(rest[i] * centre), viewport);
            EXPECT_GT(glm::distance(glm::vec2(at), glm::vec2(still)), 4.0f);
        }
    }
    if (HasFailure())
        WritePng((dir_.path().parent_path() / "zarn_posed_model_actual.png").string(), image, nullptr);
}

// However many models share a look, they are one draw call: a course of 2,000 coins costs
// what a course of one does, and plain boxes share the untextured call.
TEST_F(RenderImageTest, InstancingKeepsDrawCallsFlatAsModelsGrow) {
    auto model = std::make_shared<ModelDef>();
    // All the figures share this model and material, which is what lets them be drawn together; a
    // copy for each would test something else.
    model->parts.resize(3);
    model->parts[1].parent = model->parts[2].parent = 0;
    auto material = std::make_shared<Material>();
    material->texture = TestAtlas();
    {
        engine::scene::World::BuildScope scope(world());
        auto* cam = world().CreateObject("cam");
        cam->transform().SetPosition({0, 3, -12});
        cam->transform().LookAt({0, 0, 0});
        cam->AddBehaviour<Camera>();
    }
    int placed = 0;
    // The count of placed figures lives outside the function, so the second call goes on from
    // index 1 to 1999 and fills new places.
    auto add = [&](int count) {
        engine::scene::World::BuildScope scope(world());
        for (int end = placed + count; placed < end; ++placed) {
            const int i = placed;
            auto* o = world().CreateObject("coin");
            // Rows of 40, half a unit apart: index 41 is column 1 of row 1, at (-9.5, 0.5).
            o->transform().SetPosition(
                {static_cast<float>(i % 40) * 0.5f - 10.0f, static_cast<float>(i / 40) * 0.5f, 0});
            auto* r = o->AddBehaviour<ModelRenderer>();
            r->model = model;
            r->material = material;
            // Index 0 has a plain box as well, so the first step already draws both kinds and its
            // call count is a fair base for the second.
            if (i % 100 == 0) o->AddBehaviour<BoxVisual>()->size = {0.2f, 0.2f, 0.2f};
        }
    };
    struct Step {
        int add;
        std::uint64_t models;
    };
    std::optional<std::uint32_t> calls;
    for (const Step& step : {Step{1, 1}, Step{1999, 2000}}) {
        add(step.add);
        Draw();
        // Rounds up to match one box per hundred figures: 1 figure gives 1 box, 2000 give 20.
        const std::uint64_t boxes = (step.models + 99) / 100;
        if (!calls) calls = renderer_->stats().drawCalls;
        EXPECT_EQ(renderer_->stats().drawCalls, *calls) << step.models << " models";
        // The sky's triangles ride along; every model part and box is 12 triangles.
        EXPECT_GE(renderer_->stats().triangles, (step.models * 3 + boxes) * 12);
        // For 2000 models the parts and boxes make (6000 + 20) * 12 = 72,240 triangles; the 4000
        // on top leave room for the sky but not for drawing the models twice.
        EXPECT_LT(renderer_->stats().triangles, (step.models * 3 + boxes) * 12 + 4000);
    }
}

// Models come and go (a skin is changed, a course is left): a renderer given a new model
// shows the new model's faces, not those kept for the one it dropped.
TEST_F(RenderImageTest, AReplacedModelShowsItsOwnFaces) {
    ModelRenderer* r = nullptr;
    {
        engine::scene::World::BuildScope scope(world());
        auto* cam = world().CreateObject("cam");
        cam->transform().SetPosition({0, 0, -3});
        cam->transform().LookAt({0, 0, 0});
        cam->AddBehaviour<Camera>();
        r = world().CreateObject("figure")->AddBehaviour<ModelRenderer>();
    }
    const glm::vec4 colours[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}};
    for (int round = 0; round < 4; ++round) {
        auto model = std::make_shared<ModelDef>();
        // Part counts run 1, 2, 1, 2, so rounds 0 and 2 have models of equal size. The third may
        // also be given the memory the first one left, so faces kept by address or part count
        // would show the wrong colour.
        model->parts.resize(static_cast<std::size_t>(1 + round % 2));
        for (BoxPart& part : model->parts) {
            part.color = colours[round];
            part.glow = 1.0f;
        }
        r->model = std::move(model);  // the last one is freed here
        // The camera looks straight at the figure's origin, so the middle pixel falls on the
        // model.
        const glm::ivec3 d =
            glm::abs(Pixel(Draw(), kWidth / 2, kHeight / 2) - glm::ivec3(glm::vec3(colours[round]) * 255.0f));
        EXPECT_LE(std::max({d.x, d.y, d.z}), 12) << "round " << round;
    }
}

}  // namespace

// The warm-up puts every program the renderers built through its states (a new program shows
// up here by itself), drawn where the frame's sky paints over it: a frame drawn after it is the
// frame drawn before it.
TEST_F(RenderImageTest, WarmUpCoversEveryProgramAndLeavesTheFrameAsItWas) {
    BuildScene();
    const Image before = Draw();
    UiRenderer ui;
    std::string error;
    ASSERT_TRUE(ui.Init(shell_.glApi(), &error)) << error;
    WarmUp warmUp;
    const std::vector<std::string> atlases = {"textures/blocks.png"};
    renderer_->PlanWarmUp(warmUp, atlases);
    ui.PlanWarmUp(warmUp, atlases);
    const std::vector<GLuint> warmed = warmUp.programs();
    for (GLuint p : LivePrograms()) {
        EXPECT_NE(p, 0u);
        EXPECT_NE(std::find(warmed.begin(), warmed.end(), p), warmed.end())
            << "program " << p << " not warmed";
    }
    std::size_t steps = 0;
    while (!warmUp.done()) steps += static_cast<std::size_t>(warmUp.Run(std::chrono::milliseconds(0)));
    EXPECT_EQ(steps, warmUp.size());
    EXPECT_EQ(gl::GetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Image after = Draw();
    EXPECT_TRUE(after.rgba == before.rgba) << "the warm-up changed the frame";
}

// A frame that redraws only what changed comes out exactly as one drawn whole, step after step:
// a figure posed anew, a box moved, then gone, particles moving, the interface changing; it draws
// nothing when nothing changed and everything when the camera moves.
TEST_F(RenderImageTest, RedrawingWhatChangedMatchesRedrawingEverything) {
    BuildScene();
    UiRenderer ui;
    std::string error;
    ASSERT_TRUE(ui.Init(shell_.glApi(), &error)) << error;
    engine::ui::Image* badge = nullptr;
    engine::ui::Text* label = nullptr;
    {
        engine::scene::World::BuildScope scope(world());
        auto* canvas = world().CreateObject("Canvas");
        canvas->AddBehaviour<engine::ui::RectTransform>();
        canvas->AddBehaviour<engine::ui::Canvas>();
        auto* image = world().CreateObject("Badge", canvas);
        image->AddBehaviour<engine::ui::RectTransform>()->Size({120, 80}).At({-500, 300});
        badge = image->AddBehaviour<engine::ui::Image>();
        // Partly see-through, so the badge blends with what lies under it. Painting it again
        // without first redrawing the scene beneath would darken or tint it, and the comparison
        // would show that.
        badge->color = {0.9f, 0.3f, 0.2f, 0.8f};
        auto* text = world().CreateObject("Label", canvas);
        text->AddBehaviour<engine::ui::RectTransform>()->Size({300, 80}).At({400, -300});
        label = text->AddBehaviour<engine::ui::Text>();
        label->text = "12";
    }
    // The interface is drawn as part of the renderer's frame, so its changes count towards the
    // redrawn area like those of the scene.
    renderer_->interface = &ui;
    renderer_->paintInterface = [this](UiRenderer& r, int w, int h) {
        engine::ui::PaintCanvases(world(), r, {w, h});
    };
    renderer_->partialRedraw = true;
    auto* emitter = world().FindObjectOfType<ParticleEmitter>();
    emitter->Play();
    auto* animator = world().FindObjectOfType<engine::anim::Animator>();
    engine::scene::Object* box = &world().FindObjectOfType<BoxVisual>()->object();
    engine::scene::Object* cam = &world().FindObjectOfType<Camera>()->object();

    const long long whole = static_cast<long long>(kWidth) * kHeight;
    struct Step {
        const char* name;
        std::function<void()> change;
        // A least of 1 means the change must be noticed, and a most of a third, 19,200 of 57,600
        // pixels, that it must not spread to the whole frame.
        long long least, most;  // pixels redrawn
    };
    // The steps build on one another: each changes the world the last one left, so the box has to
    // move before it is switched off. The second step also needs the finished frame to be kept,
    // since it reads the picture back with nothing redrawn.
    const std::vector<Step> steps = {
        {"first frame", [] {}, whole, whole},
        {"nothing changed", [] {}, 0, 0},
        {"figure posed", [&] { animator->Advance(0.1f); }, 1, whole / 3},
        {"box moved",
         [&] {
             box->transform().SetPosition({0.8f, 0.5f, 2});
         },
         1, whole / 3},
        {"particles moved", [&] { emitter->Simulate(1.0f / 30.0f); }, 1, whole / 3},
        {"badge recoloured",
         [&] {
             badge->color = {0.2f, 0.3f, 0.9f, 0.8f};
         },
         1, whole / 3},
        {"label longer", [&] { label->text = "1234"; }, 1, whole / 3},
        {"box gone", [&] { box->SetActive(false); }, 1, whole / 3},
        {"camera moved",
         [&] {
             // Only the position changes and the direction stays, yet even this small shift moves
             // the whole view, so no part of the old frame can be kept.
             cam->transform().SetPosition({0.3f, 4, -7});
         },
         whole, whole},
    };
    for (const Step& step : steps) {
        step.change();
        const Image part = Draw();
        // Read before the second draw, which replaces it with the area of a whole frame.
        const long long redrawn = renderer_->redrawn().area();
        EXPECT_GE(redrawn, step.least) << step.name;
        EXPECT_LE(redrawn, step.most) << step.name;
        // Draws the same state again in full as the picture to match. It also leaves a whole frame
        // behind, so an error in one step is not carried into the next.
        renderer_->RedrawAll();
        const Image all = Draw();
        EXPECT_EQ(renderer_->redrawn().area(), whole);
        ASSERT_EQ(part.rgba.size(), all.rgba.size());
        // Counts differing pixels over the whole picture, not just the redrawn area, so a change
        // the renderer missed elsewhere is found too.
        std::size_t differ = 0;
        for (std::size_t i = 0; i < part.rgba.size(); i += 4)
            if (std::memcmp(&part.rgba[i], &all.rgba[i], 4) != 0) ++differ;
        EXPECT_EQ(differ, 0u) << step.name;
        if (differ)
            WritePng((dir_.path().parent_path() / "zarn_partial_redraw_actual.png").string(), part, nullptr);
    }
}

// Frames as the game loop draws them (a step of the engine, then a frame) while the camera
// moves, a popup opens over the moving scene, the camera stops under it, the popup changes
// and closes, the camera moves again, and away and back: each frame, redrawn in part, shows
// exactly what a second renderer drawing everything shows. Frames in motion are drawn whole, so the
// partial renderer need not keep track of their items; from the second frame the view
// holds still it redraws only what changes again.
TEST_F(RenderImageTest, APartialFrameAfterTheViewStopsOrAPopupOpensMatchesAWholeOne) {
    BuildScene();
    UiRenderer ui;
    std::string error;
    ASSERT_TRUE(ui.Init(shell_.glApi(), &error)) << error;
    Renderer reference;
    ASSERT_TRUE(reference.Init(shell_.glApi(), &error)) << error;
    engine::scene::Object* popup = nullptr;
    engine::ui::Image* panel = nullptr;
    {
        engine::scene::World::BuildScope scope(world());
        popup = world().CreateObject("Popup");
        popup->AddBehaviour<engine::ui::RectTransform>();
        popup->AddBehaviour<engine::ui::Canvas>()->sortOrder = 10;
        auto* box = world().CreateObject("Panel", popup);
        box->AddBehaviour<engine::ui::RectTransform>()->Size({700, 400});
        panel = box->AddBehaviour<engine::ui::Image>();
        panel->color = {0.2f, 0.2f, 0.5f, 0.7f};
        auto* title = world().CreateObject("Title", box);
        title->AddBehaviour<engine::ui::RectTransform>()->Size({500, 100}).At({0, 100});
        title->AddBehaviour<engine::ui::Text>()->text = "Paused";
        popup->SetActive(false);
    }
    for (Renderer* r : {renderer_.get(), &reference}) {
        r->interface = &ui;
        r->paintInterface = [this](UiRenderer& u, int w, int h) {
            engine::ui::PaintCanvases(world(), u, {w, h});
        };
    }
    renderer_->partialRedraw = true;
    world().FindObjectOfType<ParticleEmitter>()->Play();
    engine::scene::Object* cam = &world().FindObjectOfType<Camera>()->object();
    auto pan = [cam] { cam->transform().SetPosition(cam->transform().position() + glm::vec3(0.05f, 0, 0)); };
    glm::vec3 leftAt(0.0f);
    auto away = [&] { leftAt = cam->transform().position(), pan(); };
    auto back = [&] { cam->transform().SetPosition(leftAt); };

    const long long whole = static_cast<long long>(kWidth) * kHeight;
    struct Step {
        const char* name;
        std::function<void()> change;
        bool drawnWhole;  // else: in part, and not nothing (the figure runs)
    };
    const std::vector<Step> steps = {
        {"first frame", [] {}, true},
        {"camera moving", pan, true},
        {"camera still moving", pan, true},
        {"popup opens over the moving scene", [&] { pan(), popup->SetActive(true); }, true},
        {"camera moving under the popup", pan, true},
        {"camera stopped under the popup", [] {}, true},
        {"still under the popup", [] {}, false},
        {"popup recoloured",
         [&] {
             panel->color = {0.5f, 0.2f, 0.2f, 0.7f};
         },
         false},
        {"popup closes", [&] { popup->SetActive(false); }, false},
        {"camera moving again", pan, true},
        {"camera stopped", [] {}, true},
        {"still", [] {}, false},
        // Back to a view drawn in part before: what changed while away is drawn whole again.
        {"camera away as the popup opens", [&] { away(), popup->SetActive(true); }, true},
        {"camera back where it was", back, true},
        {"popup closes there", [&] { popup->SetActive(false); }, true},
        {"still there", [] {}, false},
    };
    for (const Step& step : steps) {
        step.change();
        Frames(1);
        renderer_->Render(world(), kWidth, kHeight);
        const Image part = renderer_->ReadPixels(kWidth, kHeight);
        const long long redrawn = renderer_->redrawn().area();
        if (step.drawnWhole) {
            EXPECT_EQ(redrawn, whole) << step.name;
        } else {
            EXPECT_GT(redrawn, 0) << step.name;
            EXPECT_LT(redrawn, whole) << step.name;
        }
        // Drawn whole over the same framebuffer: the partial renderer's next frame finds there
        // what it drew itself, as long as that was right.
        reference.Render(world(), kWidth, kHeight);
        const Image all = reference.ReadPixels(kWidth, kHeight);
        ASSERT_EQ(part.rgba.size(), all.rgba.size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < part.rgba.size(); i += 4)
            if (std::memcmp(&part.rgba[i], &all.rgba[i], 4) != 0) ++differ;
        EXPECT_EQ(differ, 0u) << step.name;
    }
}
