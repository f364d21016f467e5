/*
 * Builds the picture that the title screens share: a camera looking along a chain of block
 * platforms, and a canvas with emblem, name, progress bar and text line. The caller gets pointers
 * to the bar and the line and changes them as loading goes on. Both belong to objects in the
 * world, so the caller must not delete them or use them after the scene ends.
 */
#include "content/scenes/title_card.h"

#include <vector>

#include <glm/glm.hpp>

#include "content/scenes/scene_kit.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/static_geometry.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/block_catalog.h"
#include "game/i18n/localization.h"
#include "game/ui/ui_prefabs.h"
#include "game/ui/ui_style.h"

namespace content::scenes {

namespace {

using engine::scene::Object;
using S = game::ui::UiStyle;
using BM = game::art::BlockMaterial;

// Floating platforms of grass over dirt, each higher and farther, as a course would start.
void BuildBackdrop(engine::scene::World& world) {
    std::vector<engine::render::StaticBlock> blocks;
    // Each block is a unit cube from its integer corner to that corner plus one.
    auto add = [&](glm::ivec3 p, BM m) {
        blocks.push_back({glm::vec3(p), glm::vec3(p) + glm::vec3(1), static_cast<int>(m)});
    };
    struct Platform {
        glm::ivec3 at;
        int w, d;
    };
    // Corner, then width and depth. The first platform covers z 0 to 3 and the second starts at 6,
    // which leaves a gap of two blocks; the heights climb from -3 to 3.
    const Platform platforms[] = {{{-4, -3, 0}, 4, 4}, {{1, -2, 6}, 3, 3},  {{-2, -1, 11}, 3, 3},
                                  {{3, 0, 16}, 3, 3},  {{-1, 2, 22}, 4, 4}, {{6, 3, 28}, 3, 3}};
    for (const Platform& p : platforms)
        for (int x = 0; x < p.w; ++x)
            for (int z = 0; z < p.d; ++z) {
                add(p.at + glm::ivec3(x, 0, z), BM::Grass);
                add(p.at + glm::ivec3(x, -1, z), BM::Dirt);
                // Stone goes only under the inner cells, so the underside tapers: four blocks for
                // a 4 by 4 platform, one for a 3 by 3.
                if (x > 0 && x < p.w - 1 && z > 0 && z < p.d - 1) add(p.at + glm::ivec3(x, -2, z), BM::Stone);
            }
    // One above the grass of the first platform, whose top layer is at y -3.
    add({-3, -2, 1}, BM::Gold);
    Object* o = world.CreateObject("Backdrop");
    auto* geometry = o->AddBehaviour<engine::render::StaticGeometry>();
    geometry->materials = game::art::BlockBucketMaterials();
    geometry->SetBlocks(blocks, game::art::BlockLooks());
}

}  // namespace

TitleCard BuildTitleCard(engine::scene::World& world, const std::string& line) {
    Object* camera = AddCamera(world, {-7.0f, 2.5f, -9.0f}, {1.5f, 0.0f, 10.0f}, {0.50f, 0.74f, 0.97f, 1.0f});
    camera->GetBehaviour<engine::render::Camera>()->fieldOfView = 50.0f;
    BuildBackdrop(world);

    Object* canvas = game::ui::UiPrefabs::Canvas(world, "Canvas", 0);
    // The emblem, the name, the bar and the line stand in one column that a large interface
    // scale would push off a short screen: the card takes the scale only as far as they fit.
    canvas->GetBehaviour<engine::ui::Canvas>()->minSize = {1680.0f, 900.0f};
    Object* logo = S::Node(canvas, "Logo");
    S::Rect(logo).Anchor({0.5f, 0.5f}).Size({600.0f, 350.0f}).At({0.0f, 250.0f});
    S::AddImage(logo, "logo", S::kWhite)->preserveAspect = true;
    Object* title = S::Node(canvas, "Title");
    S::Rect(title).Anchor({0.5f, 0.5f}).Size({1400.0f, 150.0f}).At({0.0f, 0.0f});
    S::AddText(title, "ZARN <color=#FFD23F>PARKOUR</color>", 120.0f)->wrap = false;

    Object* back = S::Pill(canvas, "ProgressBack", {900.0f, 56.0f});
    S::Rect(back).Anchor({0.5f, 0.5f}).At({0.0f, -170.0f});
    Object* fill = S::Node(back, "ProgressBar");
    S::Rect(fill).Stretch(10.0f);
    engine::ui::Image* bar = S::AddImage(fill, "", S::kGold);
    bar->type = engine::ui::Image::Type::Filled;
    bar->fillMethod = engine::ui::FillMethod::Horizontal;
    // The bar starts empty; whoever holds the returned pointer raises the amount towards 1.
    bar->fillAmount = 0.0f;

    Object* text = S::Node(canvas, "Line");
    S::Rect(text).Anchor({0.5f, 0.5f}).Size({1600.0f, 80.0f}).At({0.0f, -260.0f});
    engine::ui::Text* lineText = S::AddText(text, line, S::kBody);
    lineText->wrap = false;
    return {bar, lineText};
}

const std::string& LoadingTip() {
    static const std::vector<std::string> tips = {
        "loading.tip_1", "loading.tip_2", "loading.tip_3", "loading.tip_4", "loading.tip_5", "loading.tip_6",
    };
    // The upper bound follows the list, so a new key joins the draw by being added above. The
    // reference returned is the one Tr gives, not the key.
    return game::i18n::Tr(
        tips[static_cast<std::size_t>(engine::core::Random::Range(0, static_cast<int>(tips.size())))]);
}

}  // namespace content::scenes
