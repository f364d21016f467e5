#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/ui_renderer.h"
#include "engine/render/ui_shapes.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/model_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::scene::Object;
namespace ui = engine::ui;

// Paints without a GL context: the renderer's CPU half collects the triangles.
class UiPaintTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        ASSERT_TRUE(renderer.LoadAssets(&error)) << error;
        canvas = world().CreateObject("Canvas");
        canvas->AddBehaviour<ui::RectTransform>();
        canvas->AddBehaviour<ui::Canvas>();
    }
    ui::Image* AddImage(Object* parent, glm::vec2 size, glm::vec2 at = {0, 0}) {
        Object* o = world().CreateObject("Image", parent);
        o->AddBehaviour<ui::RectTransform>()->Size(size).At(at);
        return o->AddBehaviour<ui::Image>();
    }
    // Area covered by this frame's triangles, in canvas units.
    float Area() {
        ui::PaintCanvases(world(), renderer, {1920, 1080});
        const auto& v = renderer.vertices();
        float area = 0.0f;
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            const glm::vec2 a(v[i].position), b(v[i + 1].position), c(v[i + 2].position);
            area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        }
        return area;
    }
    engine::render::UiRenderer renderer;
    Object* canvas = nullptr;
};

TEST_F(UiPaintTest, FillAmountsCoverTheirShareOfTheRectangle) {
    ui::Image* image = AddImage(canvas, {200, 100});
    EXPECT_NEAR(Area(), 20000.0f, 1.0f);
    struct Case {
        ui::FillMethod method;
        float amount;
        float area;
    };
    // The radial sweep from twelve o'clock: a quarter of a 200x100 box is a quarter of its area.
    for (const Case& c :
         {Case{ui::FillMethod::Horizontal, 0.3f, 6000.0f}, Case{ui::FillMethod::Vertical, 0.5f, 10000.0f},
          Case{ui::FillMethod::Radial360, 0.25f, 5000.0f}, Case{ui::FillMethod::Radial360, 0.5f, 10000.0f},
          Case{ui::FillMethod::Radial360, 0.9f, 0.0f}, Case{ui::FillMethod::Horizontal, 0.0f, 0.0f}}) {
        image->type = ui::Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        const float area = Area();
        if (c.amount == 0.9f) {
            EXPECT_GT(area, 15000.0f);
            EXPECT_LT(area, 20000.0f);
        } else {
            EXPECT_NEAR(area, c.area, 2.0f) << static_cast<int>(c.method) << " " << c.amount;
        }
    }
}

TEST_F(UiPaintTest, NineSliceCoversTheRectangleAndKeepsItsCorners) {
    ui::Image* image = AddImage(canvas, {600, 300});
    image->sprite = "panel";
    image->type = ui::Image::Type::Sliced;
    EXPECT_NEAR(Area(), 180000.0f, 1.0f);
    // Nine quads: two triangles each.
    EXPECT_EQ(renderer.vertices().size(), 9u * 2u * 3u);
    // Smaller than its corners: shrunk, still covering exactly the rectangle.
    image->object().GetBehaviour<ui::RectTransform>()->Size({40, 30});
    EXPECT_NEAR(Area(), 1200.0f, 0.5f);
}

// A backdrop under an opaque window leaves out the window's middle (inside its corners), and
// only while the window is whole: faded, inside a mask or gone, the backdrop is drawn whole.
TEST_F(UiPaintTest, ABackdropLeavesOutWhatItsOpaqueWindowHides) {
    ui::Image* backdrop = AddImage(canvas, {1920, 1080});
    backdrop->color = {0, 0, 0, 0.7f};
    ui::Image* window = AddImage(canvas, {800, 600}, {100, 50});
    window->sprite = "panel";
    window->type = ui::Image::Type::Sliced;
    const glm::vec4 border = renderer.FindSprite("panel")->border;
    ASSERT_TRUE(renderer.FindSprite("panel")->opaqueMiddle);
    const float whole = 1920.0f * 1080.0f + 800.0f * 600.0f;
    const float middle = (800.0f - border.x - border.z) * (600.0f - border.y - border.w);
    EXPECT_NEAR(Area(), whole, 2.0f);
    EXPECT_TRUE(renderer.Occluders().empty());
    backdrop->coveredBy = window;
    EXPECT_NEAR(Area(), whole - middle, 2.0f);
    // The world under the window's middle is hidden as well: those pixels, one inside its edges
    // (the canvas is the screen here; the window stands 100 right of and 50 above its centre).
    const std::vector<engine::render::ScreenRect> hidden = renderer.Occluders();
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_NEAR(hidden[0].x0, 960.0f + 100.0f - 400.0f + border.x + 1.0f, 1.0f);
    EXPECT_NEAR(hidden[0].x1, 960.0f + 100.0f + 400.0f - border.z - 1.0f, 1.0f);
    EXPECT_NEAR(hidden[0].y0, 540.0f + 50.0f - 300.0f + border.y + 1.0f, 1.0f);
    EXPECT_NEAR(hidden[0].y1, 540.0f + 50.0f + 300.0f - border.w - 1.0f, 1.0f);
    // Grown in by its show tween: the middle grows with it.
    window->transform().SetLocalScale(glm::vec3(1.1f));
    EXPECT_NEAR(Area(), 1920.0f * 1080.0f + 1.21f * (800.0f * 600.0f - middle), 4.0f);
    window->transform().SetLocalScale(glm::vec3(1.0f));
    window->color.a = 0.99f;
    EXPECT_NEAR(Area(), whole, 2.0f);
    EXPECT_TRUE(renderer.Occluders().empty());
    window->color.a = 1.0f;
    window->sprite = "ring";  // no opaque middle
    EXPECT_NEAR(Area(), whole, 2.0f);
    window->sprite = "panel";
    window->object().SetActive(false);
    EXPECT_NEAR(Area(), 1920.0f * 1080.0f, 2.0f);
}

TEST_F(UiPaintTest, MasksClipChildrenAndHiddenThingsDrawNothing) {
    Object* view = world().CreateObject("View", canvas);
    view->AddBehaviour<ui::RectTransform>()->Size({100, 100});
    view->AddBehaviour<ui::Mask>();
    AddImage(view, {300, 50}, {100, 0});  // spans x -50..250 about the view's centre; -50..50 shows
    EXPECT_NEAR(Area(), 100.0f * 50.0f, 1.0f);
    view->SetActive(false);
    EXPECT_NEAR(Area(), 0.0f, 1e-3f);
    view->SetActive(true);
    view->GetBehaviour<ui::Mask>()->SetEnabled(false);
    EXPECT_NEAR(Area(), 300.0f * 50.0f, 1.0f);
}

TEST_F(UiPaintTest, TextWrapsShrinksAndStaysInsideItsRectangle) {
    Object* o = world().CreateObject("Text", canvas);
    o->AddBehaviour<ui::RectTransform>()->Size({400, 120});
    auto* text = o->AddBehaviour<ui::Text>();
    text->text = "KEEP PLAYING TO <color=yellow>UNLOCK</color> THE NEXT COURSE!";
    text->fontSize = 48;
    text->minFontSize = 20;
    const ui::Rect rect{{-200, -60}, {200, 60}};
    const auto layout = ui::LayoutText(*text, rect, renderer.font());
    EXPECT_TRUE(layout.fits);
    EXPECT_LT(layout.fontSize, 48.0f);  // had to shrink to fit two lines in 120 units
    EXPECT_GE(layout.fontSize, 20.0f);
    bool sawYellow = false;
    for (const auto& g : layout.glyphs) {
        EXPECT_GE(g.min.x, rect.min.x - 8.0f);  // distance-field padding may reach past the ink
        EXPECT_LE(g.max.x, rect.max.x + 8.0f);
        if (g.color.b < 0.1f) sawYellow = true;
    }
    EXPECT_TRUE(sawYellow);
    // Without shrinking it overflows and says so.
    text->shrinkToFit = false;
    EXPECT_FALSE(ui::LayoutText(*text, rect, renderer.font()).fits);
}

// A two-box figure: a body and, on a pivot above it, a head.
engine::render::ModelPtr Figure() {
    auto model = std::make_shared<engine::render::ModelDef>();
    engine::render::BoxPart body;
    body.name = "Body";
    body.min = {-0.5f, 0.0f, -0.25f};
    body.max = {0.5f, 1.5f, 0.25f};
    engine::render::BoxPart head;
    head.name = "Head";
    head.parent = 0;
    head.pivot = {0.0f, 1.5f, 0.0f};
    head.min = {-0.4f, 0.0f, -0.4f};
    head.max = {0.4f, 0.8f, 0.4f};
    model->parts = {body, head};
    return model;
}

TEST_F(UiPaintTest, ModelViewsUnderABatchCostOneDrawAndStayInsideTheirRectanglesAndTheMask) {
    Object* view = world().CreateObject("Viewport", canvas);
    view->AddBehaviour<ui::RectTransform>()->Size({1000, 300});
    view->AddBehaviour<ui::Mask>();
    auto* batch = view->AddBehaviour<ui::ModelBatch>();
    const auto material = std::make_shared<engine::render::Material>();
    material->texture = engine::render::Texture::FromImage(engine::render::MissingImage());
    for (int i = 0; i < 20; ++i) {
        AddImage(view, {150, 250}, {-900.0f + 160.0f * static_cast<float>(i), 0.0f});  // a card
        Object* o = world().CreateObject("Preview", view);
        o->AddBehaviour<ui::RectTransform>()
            ->Size({150, 250})
            .At({-900.0f + 160.0f * static_cast<float>(i), 0.0f});
        auto* m = o->AddBehaviour<ui::ModelView>();
        m->model = Figure();
        m->material = material;
    }
    ui::PaintCanvases(world(), renderer, {1920, 1080});
    // The cards in one draw, then every model in one more.
    EXPECT_EQ(renderer.plannedDraws(), 2u);
    // The canvas is 1920x1080 units; the viewport spans x 460..1460 and y 390..690 in it.
    std::size_t modelVertices = 0;
    for (const auto& v : renderer.vertices()) {
        EXPECT_GE(v.position.x, 460.0f - 0.01f);
        EXPECT_LE(v.position.x, 1460.0f + 0.01f);
        EXPECT_GE(v.position.y, 390.0f - 0.01f);
        EXPECT_LE(v.position.y, 690.0f + 0.01f);
        modelVertices += v.position.z != 0.0f;
    }
    EXPECT_GT(modelVertices, 0u);
    // Without the batch, every model is a draw of its own between the cards.
    batch->SetEnabled(false);
    ui::PaintCanvases(world(), renderer, {1920, 1080});
    EXPECT_GT(renderer.plannedDraws(), 10u);
}

TEST_F(UiPaintTest, AModelViewFitsItsRestPoseAndStandsOnTheBottomEdge) {
    Object* o = world().CreateObject("Preview", canvas);
    o->AddBehaviour<ui::RectTransform>()->Size({200, 460});
    auto* m = o->AddBehaviour<ui::ModelView>();
    m->model = Figure();
    m->fill = 1.0f;
    ui::PaintCanvases(world(), renderer, {1920, 1080});
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : renderer.vertices()) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    // 2.3 units tall, 1 wide: the height fills the 460-unit rectangle (200 units a unit).
    EXPECT_NEAR(hi.y - lo.y, 460.0f, 0.5f);
    EXPECT_NEAR(lo.y, 540.0f - 230.0f, 0.5f);
    EXPECT_NEAR(hi.x - lo.x, 200.0f, 0.5f);
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 960.0f, 0.5f);
}

// The sheet goes on top of our shapes, both cut to the rows their sprites use; every sprite
// still finds its own pixels at its uvs.
// Each screen's drawing order is kept from frame to frame and worked out again when the tree
// changes: after each kind of change the kept renderer draws, triangle for triangle and in the
// same draws, what a renderer painting the tree for the first time draws.
TEST_F(UiPaintTest, TheKeptDrawingOrderFollowsEveryChangeOfTheTree) {
    std::vector<Object*> buttons;
    std::vector<ui::Text*> labels;
    for (int i = 0; i < 4; ++i) {
        ui::Image* button = AddImage(canvas, {200, 80}, {-400.0f + 250.0f * static_cast<float>(i), 0});
        buttons.push_back(&button->object());
        Object* label = world().CreateObject("Label", &button->object());
        label->AddBehaviour<ui::RectTransform>()->Size({180, 60});
        labels.push_back(label->AddBehaviour<ui::Text>());
        labels.back()->text = "B" + std::to_string(i);
    }
    Object* popup = world().CreateObject("Popup");
    popup->AddBehaviour<ui::RectTransform>();
    ui::Canvas* popupCanvas = popup->AddBehaviour<ui::Canvas>();
    popupCanvas->sortOrder = 5;
    ui::Image* panel = AddImage(popup, {600, 300}, {0, 150});
    Object* stray = nullptr;
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"first frame", [] {}},
        {"nothing changed", [] {}},
        {"an element added over a button",
         [&] {
             stray = &AddImage(canvas, {150, 150}, {-400, 0})->object();
         }},
        {"an element removed", [&] { world().Destroy(stray); }},
        {"a label re-parented into the popup",
         [&] { labels[1]->object().transform().SetParent(&panel->object().transform(), false); }},
        {"the popup hidden", [&] { popup->SetActive(false); }},
        {"the popup shown", [&] { popup->SetActive(true); }},
        {"the popup's sort order below the screen's", [&] { popupCanvas->sortOrder = -1; }},
        {"a button hidden", [&] { buttons[2]->SetActive(false); }},
        {"a button moved onto another",
         [&] {
             buttons[3]->GetBehaviour<ui::RectTransform>()->At({-300, 20});
         }},
        {"a button moved a little, over the same ones",
         [&] {
             buttons[3]->GetBehaviour<ui::RectTransform>()->At({-290, 20});
         }},
        {"a label's text longer", [&] { labels[0]->text = "A longer label"; }},
    };
    for (const auto& [name, change] : changes) {
        change();
        ui::PaintCanvases(world(), renderer, {1920, 1080});
        engine::render::UiRenderer fresh;
        std::string error;
        ASSERT_TRUE(fresh.LoadAssets(&error)) << error;
        ui::PaintCanvases(world(), fresh, {1920, 1080});
        const auto& kept = renderer.drawnVertices();
        const auto& afresh = fresh.drawnVertices();
        EXPECT_EQ(renderer.plannedDraws(), fresh.plannedDraws()) << name;
        ASSERT_EQ(kept.size(), afresh.size()) << name;
        EXPECT_EQ(std::memcmp(kept.data(), afresh.data(), kept.size() * sizeof(kept[0])), 0) << name;
    }
}

TEST(UiShapesTest, AnAppendedSheetAddsItsSpritesAndKeepsOurs) {
    using engine::render::Image;
    engine::render::UiShapeAtlas atlas = engine::render::BuildUiShapes();
    const Image before = atlas.image;
    const engine::render::UiSprite ourPanel = *atlas.Find("panel");
    Image sheet;
    sheet.width = 256;
    sheet.height = 1024;
    sheet.rgba.resize(256u * 1024u * 4u);
    for (std::size_t i = 0; i < sheet.rgba.size(); ++i)
        sheet.rgba[i] = static_cast<std::uint8_t>(i * 7 % 251);
    engine::render::UiSprite lock{"lock", {0, 512}, {64, 576}, {64, 64}, {}};
    engine::render::UiSprite panel{"panel", {0, 0}, {32, 32}, {32, 32}, glm::vec4(8.0f)};
    atlas.Append(sheet, {lock, panel});
    const Image& after = atlas.image;
    EXPECT_EQ(after.width, 512);
    // 576 rows of the sheet and two clear ones; below them fewer rows than our 512.
    EXPECT_GT(after.height, 578);
    EXPECT_LT(after.height, 578 + 512);
    EXPECT_EQ(after.rgba.size(), static_cast<std::size_t>(after.width * after.height * 4));
    const auto pixel = [](const Image& image, glm::vec2 uv) {
        const glm::ivec2 p(glm::round(uv * glm::vec2(image.width, image.height)));
        const std::size_t at = (static_cast<std::size_t>(p.y) * image.width + p.x) * 4;
        return glm::u8vec4(image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]);
    };
    const auto* l = atlas.Find("lock");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(pixel(after, l->uv0), pixel(sheet, {0.0f, 512.0f / 1024.0f}));
    EXPECT_EQ(pixel(after, l->uv1 - glm::vec2(1.0f) / glm::vec2(512, after.height)),
              pixel(sheet, glm::vec2(63, 575) / glm::vec2(256, 1024)));
    // Our panel stays ours, with its own pixels where its uvs now point.
    const auto* p = atlas.Find("panel");
    EXPECT_EQ(p->size, ourPanel.size);
    const glm::vec2 mid = (ourPanel.uv0 + ourPanel.uv1) * 0.5f;
    EXPECT_EQ(pixel(after, (p->uv0 + p->uv1) * 0.5f), pixel(before, mid));
    EXPECT_NE(pixel(before, mid), glm::u8vec4(0));
}

}  // namespace
