/*
 * Builds a scene for trying the interface pieces by hand: a few blocks, the HUD, a row of demo
 * buttons and a popup with tabs. Each button is bound to a method of one behaviour on the button
 * row, which finds the hearts, gold, tips and dialogs when pressed. The kit popup is built apart
 * and handed to that behaviour afterwards, together with a close button. The order matters in
 * places, since objects are found by their names as soon as the prefabs have made them.
 */
#include "content/scenes/ui_demo_scene.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/pool/pool.h"
#include "engine/render/box_visual.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "game/base/pool_utils.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_base.h"
#include "game/ui/popup_confirm.h"
#include "game/ui/tab_button.h"
#include "game/ui/tab_content.h"
#include "game/ui/tab_manager.h"
#include "game/ui/ui_collect_effect.h"
#include "game/ui/ui_extensions.h"
#include "game/ui/ui_float_text.h"
#include "game/ui/ui_gold.h"
#include "game/ui/ui_heart.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_prefabs.h"
#include "game/ui/ui_style.h"
#include "game/ui/ui_tutorial_trigger.h"

namespace content::scenes {

namespace {

using engine::scene::Handle;
using engine::scene::Object;
using game::ui::UiStyle;
namespace gui = game::ui;

// The list pane of the kit popup: centres slot 12 each time it opens.
class DemoCoursesPane : public gui::TabContent {
  public:
    // Both handles are filled by BuildKit once the slots exist; until then opening the pane does
    // nothing.
    Handle<engine::ui::ScrollRect> Scroll;
    Handle<engine::ui::RectTransform> Current;
    void ShowContent() override {
        if (Scroll && Current) gui::UIExtensions::ScrollToCenter(*Scroll, Current.Get(), 0);
    }
};

class DemoSettingsPane : public gui::TabContent {
  public:
    // Nothing to refresh on opening: BuildKit sets up the slider and its label once.
    void ShowContent() override {}
};

// Binds the demo buttons to the pieces they show off.
class UiDemo : public engine::scene::Behaviour {
  public:
    // Stays empty until BuildUiDemoScene has built the popup, so the kit methods test it first.
    Handle<gui::PopupBase> Kit;
    glm::vec3 TextSpot{0.0f};
    // Index of the tip the next press shows.
    int tip = 0;

    void OnClickConfirm() {
        // The confirm box must exist by the time a button is pressed; BuildUiDemoScene adds it
        // last.
        gui::PopupConfirm::Instance()->Show(
            "RESTART?", "Start this course again from the first block? The gold of this run is lost.", [] {
                if (auto* heart = gui::UI_Heart::Existing()) heart->RefillHeart();
                // Sends the run's total back negated: 150 gold collected goes in as -150.
                if (auto* gold = gui::UI_Gold::Existing()) gold->UpdateGold(-gold->TotalGoldClaim());
            });
    }
    void OnClickNotice() {
        gui::PopupConfirm::Instance()->Show("MESSAGES", "KEEP PLAYING TO UNLOCK!")->HideNo();
    }
    void OnClickDeath() {
        auto* heart = gui::UI_Heart::Existing();
        if (!heart) return;
        heart->UpdateHeart(-1);
        // The count is read after the heart is taken, so the dialog opens on the press that uses
        // up the last one. Its No button is hidden, leaving the refill as the only choice offered.
        if (heart->GetTotalHeart() == 0)
            gui::PopupConfirm::Instance()
                ->Show("OUT OF HEARTS", "Every heart is gone. Take a fresh row and go again?",
                       [] {
                           if (auto* h = gui::UI_Heart::Existing()) h->RefillHeart();
                       })
                ->EditTextYes("REFILL")
                ->HideNo();
    }
    void OnClickGold() {
        if (auto* gold = gui::UI_Gold::Existing()) gold->UpdateGold(50);
        // The quaternion takes w first, so this is the identity rotation. If no text can be
        // spawned, the gold is still added.
        if (auto* text = game::frame::PoolUtils::Spawn<gui::UI_FloatText>(gui::UI_FloatText::kTemplate,
                                                                          TextSpot, glm::quat(1, 0, 0, 0)))
            text->Show(TextSpot, "+50", 0.03f);
        if (auto* effect = gui::UI_CollectEffect::Existing()) effect->Show();
    }
    void OnClickTip() {
        if (auto* trigger = gui::UI_TutorialTrigger::Existing()) trigger->Show(tip);
        // Moves on after showing and wraps at the end: with six tips, 5 is followed by 0. The list
        // must not be empty, as the remainder by zero is undefined.
        tip = (tip + 1) % static_cast<int>(gui::UiPrefabs::FirstCourseTips().size());
    }
    void OnClickKit() {
        if (Kit) Kit->Show();
    }
    void OnClickKitClose() {
        if (Kit) Kit->Hide();
    }
};

using game::ui::Bind;

// Adds a visual and nothing else, which is enough for blocks that are only scenery here.
void AddBlock(engine::scene::World& world, const char* name, glm::vec3 position, glm::vec3 size,
              glm::vec4 color) {
    Object* block = world.CreateObject(name);
    block->transform().SetPosition(position);
    auto* visual = block->AddBehaviour<engine::render::BoxVisual>();
    visual->size = size;
    visual->color = color;
}

// Returns the tab without its pane; BuildKit links the two once both exist.
Object* Tab(Object* row, const std::string& name, const std::string& caption) {
    Object* tab = UiStyle::Node(row, name);
    UiStyle::Rect(tab).Size({300.0f, 96.0f});
    auto* image = UiStyle::AddImage(tab, "button", UiStyle::kBlue, engine::ui::Image::Type::Sliced);
    image->sliceScale = 0.75f;
    tab->AddBehaviour<engine::ui::Button>();
    auto* button = tab->AddBehaviour<gui::TabButton>();
    button->TabImage = image;
    button->TabActiveSprite = "button";
    button->TabDeActiveSprite = "round";
    Object* label = UiStyle::Node(tab, "Text");
    UiStyle::Rect(label).Stretch(10.0f);
    UiStyle::AddText(label, caption, UiStyle::kBody);
    return tab;
}

// Builds the popup closed. The root stays active while its fade and window are switched off, and
// the popup gets pointers to both.
gui::PopupBase* BuildKit(Object* canvas) {
    Object* root = UiStyle::Node(canvas, "PopupKit");
    UiStyle::Rect(root).Stretch();
    auto* popup = root->AddBehaviour<gui::PopupBase>();
    Object* fade = UiStyle::Node(root, "Fade");
    UiStyle::Rect(fade).Stretch();
    UiStyle::AddImage(fade, "white", UiStyle::kBackdrop);
    fade->SetActive(false);
    Object* window = UiStyle::Window(root, "PanelMain", {1500.0f, 820.0f});
    window->SetActive(false);
    popup->PanelMain = window;
    popup->Fade = fade;
    popup->FadeValue = 0.7f;
    popup->TweenType = gui::PopupTweenType::Position;
    popup->Time = 0.35f;
    // The first position lies 1300 below the second, which is the resting place at the centre.
    popup->Stats = {glm::vec3(0.0f, -1300.0f, 0.0f), glm::vec3(0.0f)};
    popup->CurveShow = engine::tween::Ease::OutCubic;
    popup->CurveHide = engine::tween::Ease::InCubic;

    // The window style must supply a child named Header; the result is used at once, so renaming
    // it there breaks this line.
    Object* title = UiStyle::Node(&window->transform().Find("Header")->object(), "TxtTitle");
    UiStyle::Rect(title).Stretch(12.0f);
    UiStyle::AddText(title, "INTERFACE KIT", UiStyle::kTitle);

    // Tabs and their panes.
    auto* tabs = window->AddBehaviour<gui::TabManager>();
    Object* row = UiStyle::Node(window, "Tabs");
    // Two tabs of 300 and one gap of 30 need 630, which fits the width of 700.
    UiStyle::Rect(row).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size({700.0f, 96.0f}).At({0.0f, -150.0f});
    row->AddBehaviour<engine::ui::HorizontalLayout>()->spacing = 30.0f;
    Object* coursesTab = Tab(row, "TabCourses", "COURSES");
    Object* settingsTab = Tab(row, "TabSettings", "SETTINGS");

    Object* courses = UiStyle::Node(window, "Courses");
    UiStyle::Rect(courses).Stretch().Size({-100.0f, -330.0f}).At({0.0f, -100.0f});
    auto* coursesPane = courses->AddBehaviour<DemoCoursesPane>();
    auto* scroll = courses->AddBehaviour<engine::ui::ScrollRect>();
    scroll->vertical = false;
    UiStyle::AddImage(courses, "round", glm::vec4(0.85f, 0.8f, 0.7f, 1.0f), engine::ui::Image::Type::Sliced);
    Object* viewport = UiStyle::Node(courses, "Viewport");
    UiStyle::Rect(viewport).Stretch(16.0f);
    viewport->AddBehaviour<engine::ui::Mask>();
    Object* content = UiStyle::Node(viewport, "Content");
    const int slots = 24;
    const float slot = 190.0f, gap = 24.0f;
    UiStyle::Rect(content)
        .Anchor({0.0f, 0.0f}, {0.0f, 1.0f})
        .Pivot({0.0f, 0.5f})
        .Size({slots * slot + (slots + 1) * gap, 0.0f});
    for (int i = 0; i < slots; ++i) {
        Object* s = UiStyle::Button(content, "Slot_" + std::to_string(i + 1), std::to_string(i + 1),
                                    i < 12    ? UiStyle::kGreen
                                    : i == 12 ? UiStyle::kOrange
                                              : UiStyle::kBlue,
                                    {slot, slot});
        // Slots are placed by hand from the left edge: index 0 at 24, index 1 at 238, index 12 at
        // 2592.
        UiStyle::Rect(s).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).At({gap + i * (slot + gap), 0.0f});
        // The index counts from zero, so the slot to centre is the one labelled 13.
        if (i == 12) coursesPane->Current = s->GetBehaviour<engine::ui::RectTransform>();
    }
    scroll->content = content->GetBehaviour<engine::ui::RectTransform>();
    scroll->viewport = viewport->GetBehaviour<engine::ui::RectTransform>();
    coursesPane->Scroll = scroll;

    Object* settings = UiStyle::Node(window, "Settings");
    UiStyle::Rect(settings).Stretch().Size({-100.0f, -330.0f}).At({0.0f, -100.0f});
    settings->AddBehaviour<DemoSettingsPane>();
    Object* label = UiStyle::Node(settings, "Label");
    UiStyle::Rect(label).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size({900.0f, 80.0f}).At({0.0f, -40.0f});
    auto* labelText = UiStyle::AddText(label, "LOOK SENSITIVITY  <color=#3D8EF3>50%</color>", UiStyle::kBody,
                                       UiStyle::kInk, false);
    Object* track = UiStyle::Node(settings, "SliderSensitivity");
    UiStyle::Rect(track).Size({900.0f, 44.0f}).At({0.0f, 0.0f});
    UiStyle::AddImage(track, "round", glm::vec4(0.78f, 0.73f, 0.64f, 1.0f), engine::ui::Image::Type::Sliced)
        ->sliceScale = 0.9f;
    Object* fill = UiStyle::Node(track, "Fill");
    UiStyle::Rect(fill).Stretch();
    UiStyle::AddImage(fill, "round", UiStyle::kBlue, engine::ui::Image::Type::Sliced)->sliceScale = 0.9f;
    Object* handle = UiStyle::Node(track, "Handle");
    UiStyle::Rect(handle).Size({84.0f, 84.0f});
    UiStyle::AddImage(handle, "circle", UiStyle::kWhite);
    Object* knob = UiStyle::Node(handle, "Dot");
    UiStyle::Rect(knob).Size({40.0f, 40.0f});
    // The dot lies over the handle and must not take the pointer from it.
    UiStyle::AddImage(knob, "circle", UiStyle::kBlue)->raycastTarget = false;
    auto* slider = track->AddBehaviour<engine::ui::Slider>();
    slider->fillRect = fill->GetBehaviour<engine::ui::RectTransform>();
    slider->handleRect = handle->GetBehaviour<engine::ui::RectTransform>();
    // Matches the 50% written into the label above; change both together, since this call does not
    // notify.
    slider->SetValueWithoutNotify(0.5f);
    Handle<engine::ui::Text> labelHandle(labelText);
    // The lambda can outlive the label, so it holds a handle and tests it. Adding 0.5 before the
    // cast rounds to the nearest percent: 0.376 gives 38.1 and shows 38.
    slider->onValueChanged = [labelHandle](float v) {
        if (labelHandle)
            labelHandle->text = "LOOK SENSITIVITY  <color=#3D8EF3>" +
                                std::to_string(static_cast<int>(v * 100.0f + 0.5f)) + "%</color>";
    };

    // Panes and buttons are listed in the same order, and each button also points to its own pane.
    tabs->ContentList = {courses, settings};
    tabs->TabButtonList = {coursesTab->GetBehaviour<gui::TabButton>(),
                           settingsTab->GetBehaviour<gui::TabButton>()};
    coursesTab->GetBehaviour<gui::TabButton>()->TabContent = courses;
    settingsTab->GetBehaviour<gui::TabButton>()->TabContent = settings;
    return popup;
}

}  // namespace

void BuildUiDemoScene(engine::scene::World& world) {
    Object* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform().SetPosition({5.0f, 6.0f, -10.0f});
    cameraObject->transform().LookAt({0.0f, 1.5f, 0.0f});
    cameraObject->AddBehaviour<engine::render::Camera>();
    AddBlock(world, "Ground", {0, -0.5f, 0}, {8, 1, 8}, {0.36f, 0.75f, 0.31f, 1});
    AddBlock(world, "Step", {2, 0.5f, 1}, {1, 1, 1}, {0.62f, 0.45f, 0.28f, 1});
    AddBlock(world, "Floating", {-1.5f, 1.8f, 2.5f}, {1.5f, 0.5f, 1.5f}, {0.95f, 0.78f, 0.25f, 1});
    // Float texts are spawned through PoolUtils, so the pool takes the name PoolUtils defines, for
    // the object and the pool alike.
    world.CreateObject(std::string(game::frame::PoolUtils::kPools))
        ->AddBehaviour<engine::pool::Pool>(std::string(game::frame::PoolUtils::kPools));

    Object* canvas = gui::UiPrefabs::Canvas(world, "Canvas", 0);
    auto* hud = gui::UiPrefabs::Hud(canvas);
    gui::UiPrefabs::TutorialTrigger(canvas, gui::UiPrefabs::FirstCourseTips());
    // The path must match the names inside the HUD prefab, because the result is dereferenced at
    // once.
    Object* coin = &hud->transform().Find("UI_Gold/Coin")->object();
    gui::UiPrefabs::CollectEffect(canvas, coin);

    Object* demoRow = UiStyle::Node(canvas, "DemoButtons");
    // Six buttons of 265 and five gaps of 24 take 1710 of the 1760 width; a seventh would need a
    // wider row or smaller buttons.
    UiStyle::Rect(demoRow).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Size({1760.0f, 128.0f}).At({0.0f, 40.0f});
    demoRow->AddBehaviour<engine::ui::HorizontalLayout>()->spacing = 24.0f;
    auto* demo = demoRow->AddBehaviour<UiDemo>();
    // 0.6 above the position of the Floating block, so the gold text rises over it.
    demo->TextSpot = {-1.5f, 2.4f, 2.5f};
    const glm::vec2 size{265.0f, 128.0f};
    Bind(UiStyle::Button(demoRow, "OnClickConfirm", "CONFIRM", UiStyle::kOrange, size), demo,
         &UiDemo::OnClickConfirm);
    Bind(UiStyle::Button(demoRow, "OnClickNotice", "NOTICE", UiStyle::kBlue, size), demo,
         &UiDemo::OnClickNotice);
    Bind(UiStyle::Button(demoRow, "OnClickDeath", "DIE", UiStyle::kRed, size), demo, &UiDemo::OnClickDeath);
    Bind(UiStyle::Button(demoRow, "OnClickGold", "+50 GOLD", UiStyle::kGreen, size), demo,
         &UiDemo::OnClickGold);
    Bind(UiStyle::Button(demoRow, "OnClickTip", "TIP", UiStyle::kBlue, size), demo, &UiDemo::OnClickTip);
    Bind(UiStyle::Button(demoRow, "OnClickKit", "KIT", UiStyle::kOrange, size), demo, &UiDemo::OnClickKit);

    Object* popups = gui::UiPrefabs::Canvas(world, "Popups", 10);
    gui::PopupBase* kit = BuildKit(popups);
    demo->Kit = kit;
    // Added here rather than in BuildKit because its click needs the demo behaviour. PanelMain is
    // the name BuildKit gives the window.
    Object* close = UiStyle::IconButton(&kit->transform().Find("PanelMain")->object(), "OnClickKitClose",
                                        "icon_close", UiStyle::kRed, 96.0f);
    UiStyle::Rect(close).Anchor({1.0f, 1.0f}).At({-26.0f, -24.0f});
    Bind(close, demo, &UiDemo::OnClickKitClose);
    gui::UiPrefabs::Confirm(popups);
}

}  // namespace content::scenes
