/*
 * Builds the interface's object trees in code: canvases, the course HUD, counters, the save
 * warning, tutorials and the floating text's template. A typical builder makes a root, adds the
 * controlling behaviour, creates the children and stores them in that behaviour's handles for it
 * to drive later. Object names are part of the contract, since some children are found again by
 * path: KeepUnderHud looks for the pills Hud makes, so Hud has to run first on the same canvas.
 */
#include "game/ui/ui_prefabs.h"

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clear_of.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/rect_transform.h"
#include "game/i18n/localization.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_base.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_collect_effect.h"
#include "game/ui/ui_fade_tutorial_begin.h"
#include "game/ui/ui_float_text.h"
#include "game/ui/ui_gold.h"
#include "game/ui/ui_heart.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_panel_gold.h"
#include "game/ui/ui_save_warning.h"
#include "game/ui/ui_style.h"
#include "game/ui/ui_tutorial.h"
#include "game/ui/ui_tutorial_trigger.h"

namespace game::ui {

namespace {
// Canvas units of height the course's overlays need.
constexpr float kCourseRoom = 900.0f;
}  // namespace

using engine::scene::Handle;
using engine::scene::Object;
using S = UiStyle;

using popup_layout::Overlay;

Object* UiPrefabs::Canvas(engine::scene::World& world, const std::string& name, int sortOrder) {
    Object* o = world.CreateObject(name);
    o->AddBehaviour<engine::ui::RectTransform>();
    o->AddBehaviour<engine::ui::Canvas>()->sortOrder = sortOrder;
    return o;
}

Object* UiPrefabs::CourseCanvas(engine::scene::World& world, const std::string& name, int sortOrder) {
    Object* o = Canvas(world, name, sortOrder);
    // A minimum height on top of the plain canvas, so the course's overlays have the room they
    // were laid out for.
    o->GetBehaviour<engine::ui::Canvas>()->minSize.y = kCourseRoom;
    return o;
}

UI_Hud* UiPrefabs::Hud(Object* canvas) {
    Object* root = Overlay(canvas, "UI_Hud");
    auto* hud = root->AddBehaviour<UI_Hud>();

    // Lives, top-left.
    Object* hearts = S::Node(root, "UI_Heart");
    // Ten icons of 56 and nine gaps of 6 take 614 units, just inside the 620 width. A larger icon
    // or gap needs a wider row.
    S::Rect(hearts).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).Size({620.0f, 64.0f}).At({S::kMargin, -32.0f});
    auto* layout = hearts->AddBehaviour<engine::ui::HorizontalLayout>();
    layout->spacing = 6.0f;
    layout->align = engine::ui::HorizontalLayout::Align::Left;
    auto* heart = hearts->AddBehaviour<UI_Heart>();
    // The count is tied to UI_Heart: it clamps lives to the number of icons, and its tests for no
    // death and one death compare with 10 and 9.
    for (int i = 0; i < 10; ++i) {
        Object* icon = S::Node(hearts, "Heart");
        S::Rect(icon).Size({56.0f, 56.0f});
        // Decoration takes no pointer hits, so a press here can reach what lies beneath.
        S::AddImage(icon, "heart_full", S::kWhite)->raycastTarget = false;
        heart->HeartList.emplace_back(icon);
    }

    // Gold of this run, under the hearts.
    Object* goldPill = S::Pill(root, "UI_Gold", {250.0f, 76.0f});
    // The hearts start 32 below the top and are 64 high, ending at 96; starting at 112 leaves a
    // gap of 16.
    S::Rect(goldPill).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At({S::kMargin, -112.0f});
    Object* coin = S::Node(goldPill, "Coin");
    S::Rect(coin).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({64.0f, 64.0f}).At({8.0f, 0.0f});
    S::AddImage(coin, "coin", S::kWhite)->raycastTarget = false;
    Object* goldText = S::Node(goldPill, "TxtGold");
    // Inset from the 250 wide pill to 150 and moved 38 right, the text runs from 88 to 238, clear
    // of the coin that ends at 72.
    S::Rect(goldText).Stretch().Size({-100.0f, -8.0f}).At({38.0f, 0.0f});
    auto* txtGold = S::AddText(goldText, "0", S::kHud, S::kGold);
    txtGold->alignment = engine::ui::TextAnchor::MiddleLeft;
    auto* gold = goldPill->AddBehaviour<UI_Gold>();
    gold->TxtGold = txtGold;

    // Course number, top-centre.
    Object* levelPill = S::Pill(root, "Level", {360.0f, 88.0f});
    S::Rect(levelPill).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).At({0.0f, -28.0f});
    Object* levelText = S::Node(levelPill, "TxtLevel");
    S::Rect(levelText).Stretch(8.0f);
    hud->TxtLevel = S::AddText(levelText, i18n::Tr("common.level"), S::kHeading);
    // Under the hearts when a narrow screen (the interface scale) brings them together.
    auto* clear = levelPill->AddBehaviour<engine::ui::ClearOf>();
    clear->others.emplace_back(&S::Rect(hearts));
    clear->gap = 16.0f;

    // Pause, top-right.
    Object* pause = S::IconButton(root, "OnClickPause", "icon_pause", S::kBlue);
    S::Rect(pause).Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f}).At({-S::kMargin, S::kBelowBanner});
    // UI_Hud does not pause the game itself: the click raises its PauseClicked signal, and whoever
    // listens acts on it.
    Bind(pause, hud, &UI_Hud::OnClickPause);
    return hud;
}

void UiPrefabs::KeepUnderHud(Object* hudCanvas, Object* banner) {
    auto& rect = S::Rect(banner);
    rect.fitParent = true;
    // Keeps room at the sides for the pause button: its margin, its width and 16 units of air.
    rect.fitMargin = S::kMargin + S::kIconButton + 16.0f;
    auto* clear = banner->AddBehaviour<engine::ui::ClearOf>();
    clear->gap = 16.0f;
    // A path that is not found is skipped, so a course without a run clock works too. The lookup
    // happens once, here: a pill added to the HUD later is not avoided.
    for (const char* path : {"UI_Hud/UI_Gold", "UI_Hud/Level", "UI_Hud/UI_RunClock/Panel"})
        if (engine::scene::Transform* t = hudCanvas->transform().Find(path))
            clear->others.emplace_back(t->object().GetBehaviour<engine::ui::RectTransform>());
}

UI_CollectEffect* UiPrefabs::CollectEffect(Object* canvas, Object* pointFly) {
    Object* root = Overlay(canvas, "UI_CollectEffect");
    auto* effect = root->AddBehaviour<UI_CollectEffect>();
    Object* fade = S::Node(root, "Fade");
    S::Rect(fade).Stretch();
    S::AddImage(fade, "white", glm::vec4(glm::vec3(S::kBackdrop), 0.45f));
    // Hidden until the effect needs it; it covers the whole canvas.
    fade->SetActive(false);
    Object* panel = S::Node(root, "Panel");
    S::Rect(panel).Stretch();
    Object* centre = S::Node(panel, "Coins");
    // A point without size, so the coins start stacked on one spot and spread out from there.
    S::Rect(centre).Size({0.0f, 0.0f});
    for (int i = 0; i < 10; ++i) {
        Object* icon = S::Node(centre, "Coin");
        S::Rect(icon).Size({84.0f, 84.0f});
        S::AddImage(icon, "coin", S::kWhite)->raycastTarget = false;
        effect->ItemList.emplace_back(icon);
    }
    // With no counter to aim at, the coins get a target of their own without a picture. The 42 is
    // half of a counter pill's height of 84, which puts the target level with the middle of such a
    // pill.
    if (!pointFly) {
        pointFly = S::Node(root, "PointFly");
        S::Rect(pointFly).Anchor({1.0f, 1.0f}).At({-200.0f, S::kBelowBanner - 42.0f}).Size({10.0f, 10.0f});
    }
    effect->Panel = panel;
    effect->Fade = fade;
    effect->PointFly = pointFly;
    effect->ItemSprite = "coin";
    return effect;
}

// `x` is the distance from the canvas's right edge to the pill's. The text is returned, not the
// pill, and callers reach the pill as the text's parent, so the text must stay its direct child.
engine::ui::Text* UiPrefabs::CounterPill(Object* canvas, const std::string& name, const std::string& icon,
                                         const std::string& textName, float x) {
    Object* pill = S::Pill(canvas, name, {300.0f, 84.0f});
    S::Rect(pill).Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f}).At({-x, S::kBelowBanner});
    Object* picture = S::Node(pill, icon == "coin" ? "Coin" : "Icon");
    S::Rect(picture).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({68.0f, 68.0f}).At({8.0f, 0.0f});
    S::AddImage(picture, icon, S::kWhite)->raycastTarget = false;
    Object* text = S::Node(pill, textName);
    // 300 less 110 is 190 wide; moved 42 right it runs from 97 to 287, past the picture that ends
    // at 76.
    S::Rect(text).Stretch().Size({-110.0f, -8.0f}).At({42.0f, 0.0f});
    auto* txt = S::AddText(text, "0", S::kHud, S::kGold);
    txt->alignment = engine::ui::TextAnchor::MiddleLeft;
    return txt;
}

UI_PanelGold* UiPrefabs::PanelGold(Object* canvas) {
    engine::ui::Text* txt = CounterPill(canvas, "UI_PanelGold", "coin", "TxtGold", S::kMargin);
    // The behaviour on the pill, as the scenes and the coin burst look it up.
    auto* panel = txt->object().transform().parent()->object().AddBehaviour<UI_PanelGold>();
    panel->TxtGold = txt;
    return panel;
}

UI_SaveWarning* UiPrefabs::SaveWarning(engine::scene::World& world, bool stayWhileFailing) {
    Object* canvas = Canvas(world, "SaveWarning", 30);
    // The behaviour sits on the canvas and the pill is its Panel, so hiding the pill leaves the
    // behaviour's own object active.
    auto* warning = canvas->AddBehaviour<UI_SaveWarning>();
    warning->StayWhileFailing = stayWhileFailing;
    // Bottom centre, under the start button and every popup: clear of the hearts, the gold and the ad banner.
    Object* pill = S::Pill(canvas, "UI_SaveWarning", {1240.0f, 64.0f});
    S::Rect(pill).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).At({0.0f, 10.0f});
    Object* text = S::Node(pill, "Text");
    S::Rect(text).Stretch(6.0f);
    S::AddText(text, i18n::Tr(UI_SaveWarning::kText), S::kSmall, S::kGold);
    warning->Panel = pill;
    return warning;
}

UI_Tutorial* UiPrefabs::Tutorial(Object* canvas) {
    Object* root = Overlay(canvas, "UI_Tutorial");
    auto* tutorial = root->AddBehaviour<UI_Tutorial>();
    Object* panel = S::Window(root, "Panel", {1160.0f, 520.0f});
    panel->SetActive(false);
    // Relies on S::Window making a child named "Header"; the result of Find is used unchecked.
    Object* title = S::Node(&panel->transform().Find("Header")->object(), "Title");
    S::Rect(title).Stretch(12.0f);
    S::AddText(title, i18n::Tr("tutorial.title"), S::kTitle);
    Object* body = S::Node(panel, "Text");
    // The body is 520 - 290 = 230 high and sits 15 above the middle, leaving 130 above it for the
    // header and 160 below it for the button.
    S::Rect(body).Stretch().Size({-100.0f, -290.0f}).At({0.0f, 15.0f});
    S::AddText(body, i18n::Tr("tutorial.body"), S::kBody, S::kInk, false);
    Object* ok = S::Button(panel, "OnClickHide", i18n::Tr("tutorial.ok"), S::kGreen);
    S::Rect(ok).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).At({0.0f, 44.0f});
    Bind(ok, tutorial, &UI_Tutorial::OnClickHide);
    tutorial->Panel = panel;
    return tutorial;
}

// The order matters: UI_ControlHints rewrites the first three banners by position, as running,
// looking and jumping, to suit the controls in use. The texts are translated at the time of the
// call.
std::vector<std::string> UiPrefabs::FirstCourseTips() {
    const std::vector<std::string> tips = {
        i18n::Tr("tutorial.tip_1"), i18n::Tr("tutorial.tip_2"), i18n::Tr("tutorial.tip_3"),
        i18n::Tr("tutorial.tip_4"), i18n::Tr("tutorial.tip_5"), i18n::Tr("tutorial.tip_6"),
    };
    return tips;
}

UI_TutorialTrigger* UiPrefabs::TutorialTrigger(Object* canvas, const std::vector<std::string>& texts) {
    Object* root = Overlay(canvas, "UI_TutorialTrigger");
    auto* trigger = root->AddBehaviour<UI_TutorialTrigger>();
    // The banners share one place and start hidden. A banner's index in TutorialList is that of
    // its text in `texts`.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Object* banner = S::Pill(root, "Tutorial_" + std::to_string(i), {1240.0f, 120.0f});
        S::Rect(banner).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).At({0.0f, -150.0f});
        Object* text = S::Node(banner, "Text");
        S::Rect(text).Stretch(16.0f);
        S::AddText(text, texts[i], S::kHeading)->wrap = false;
        banner->SetActive(false);
        trigger->TutorialList.emplace_back(banner);
    }
    return trigger;
}

UI_FadeTutorialBegin* UiPrefabs::FadeTutorialBegin(Object* canvas) {
    Object* root = Overlay(canvas, "UI_FadeTutorialBegin");
    auto* begin = root->AddBehaviour<UI_FadeTutorialBegin>();
    // Bottom-left beside the D-pad (never on its keys), where the thumb lands to run.
    Object* panel = S::Pill(root, "Panel", {540.0f, 96.0f});
    S::Rect(panel).Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At({500.0f, 60.0f});
    Object* text = S::Node(panel, "Text");
    S::Rect(text).Stretch(12.0f);
    S::AddText(text, i18n::Tr("tutorial.drag_here"), S::kHud)->wrap = false;
    Object* hand = S::Node(root, "Hand");
    S::Rect(hand).Anchor({0.0f, 0.0f}).Size({170.0f, 170.0f}).At({S::kMargin + 250.0f, 260.0f});
    S::AddImage(hand, "hand", S::kWhite)->raycastTarget = false;
    // Box is left empty, so the hint waits for no rules box unless the caller sets one.
    begin->Panel = panel;
    begin->Hand = hand;
    return begin;
}

void UiPrefabs::RegisterTemplates() {
    engine::scene::Templates::Register(UI_FloatText::kTemplate, [] {
        // Looked up when the factory runs, not at registration, so the text is made in the world
        // current at that time.
        auto& world = engine::scene::World::Get();
        Object* root = world.CreateObject(UI_FloatText::kTemplate);
        auto* rect = root->AddBehaviour<engine::ui::RectTransform>();
        // The height of 60 is what LateUpdate passes to ScreenScale as the canvas height, so
        // changing it changes the world scale but not the share of the screen.
        rect->sizeDelta = {260.0f, 60.0f};
        root->AddBehaviour<engine::ui::Canvas>()->mode = engine::ui::Canvas::Mode::World;
        auto* floatText = root->AddBehaviour<UI_FloatText>();
        Object* text = S::Node(root, "TxtMessage");
        S::Rect(text).Stretch();
        // Show fills in the words. The gold set here, like the outline, is what the first showing
        // learns as the colour to fade from.
        auto* t = S::AddText(text, "", 40.0f, S::kGold);
        t->wrap = false;
        t->outlineWidth = 4.5f;
        floatText->TxtMessage = t;
        return root;
    });
}

}  // namespace game::ui
