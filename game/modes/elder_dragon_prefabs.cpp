/*
 * Builds three pieces of the dragon course's interface in code: the tutorial overlay, the victory
 * popup and the entry gate. Each builder creates nodes under the parent it is given, styles and
 * places them through S, attaches the behaviour in charge, stores in its public fields the parts
 * it needs to reach, and returns it. Order matters in the tutorial, where the counter's list of
 * neighbours to keep clear of is filled from the panels made before it.
 */
#include "game/modes/elder_dragon_prefabs.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/clear_of.h"
#include "engine/ui/rect_transform.h"
#include "game/i18n/localization.h"
#include "game/modes/popup_elder_dragon.h"
#include "game/modes/ui_button_elder_dragon.h"
#include "game/modes/ui_tutorial_elder_dragon.h"
#include "game/ui/button_binding.h"
#include "game/ui/button_no_event_ui.h"
#include "game/ui/popup_base.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_prefabs.h"
#include "game/ui/ui_style.h"

namespace game::modes {

using engine::scene::Object;
using S = ui::UiStyle;

namespace {

// The lava and ember tones serve both the gate's portal and the victory bursts, so a change here
// shows in both.
constexpr glm::vec4 kLava{1.0f, 0.42f, 0.10f, 1.0f};
constexpr glm::vec4 kEmber{1.0f, 0.80f, 0.30f, 1.0f};
constexpr glm::vec4 kGateStone{0.30f, 0.26f, 0.32f, 1.0f};
constexpr glm::vec4 kGateEdge{0.16f, 0.13f, 0.18f, 1.0f};

// Makes a picture that does not take the pointer, so it cannot block a press meant for what is
// behind it. Only the "round" sprite is sliced, which keeps its corners undistorted at any size;
// others, such as "circle", are scaled whole.
Object* Block(Object* parent, const std::string& name, glm::vec2 size, glm::vec2 at, glm::vec4 color,
              const std::string& sprite = "round") {
    Object* o = S::Node(parent, name);
    S::Rect(o).Size(size).At(at);
    S::AddImage(o, sprite, color,
                sprite == "round" ? engine::ui::Image::Type::Sliced : engine::ui::Image::Type::Simple)
        ->raycastTarget = false;
    return o;
}

// Text stretched over its parent and kept on one line. Long wording does not break, so a caller
// with little room has to set minFontSize, as the gate's caption does.
engine::ui::Text* Label(Object* parent, const std::string& name, const std::string& text, float size) {
    Object* o = S::Node(parent, name);
    S::Rect(o).Stretch(12.0f);
    auto* t = S::AddText(o, text, size);
    t->wrap = false;
    return t;
}

}  // namespace

// The two panels and the hand are built inactive and handed to the behaviour through its fields;
// the counter is left active.
UI_Tutorial_ElderDragon* ElderDragonPrefabs::Tutorial(Object* canvas) {
    Object* root = S::Node(canvas, "UI_Tutorial_ElderDragon");
    S::Rect(root).Stretch();
    auto* tutorial = root->AddBehaviour<UI_Tutorial_ElderDragon>();
    // Under the course number, top-centre: the objective, then the count of fires put out.
    const std::string objectives[] = {i18n::Tr("elder.objective_fires"), i18n::Tr("elder.objective_egg")};
    // The index carries meaning: entry 0 of TutorialList is the fires objective, entry 1 the egg.
    for (int i = 0; i < 2; ++i) {
        Object* panel = S::Pill(root, "Tutorial_" + std::to_string(i), {1160.0f, 100.0f});
        // Anchor and pivot are both at the top centre, so the offset runs from the root's top edge
        // to the panel's: it covers 132 to 232 units down, and the counter, at 246, starts 14
        // below it. Both panels share this place.
        S::Rect(panel).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).At({0.0f, -132.0f});
        Label(panel, "Text", objectives[i], S::kHud);
        panel->SetActive(false);
        tutorial->TutorialList.emplace_back(panel);
        ui::UiPrefabs::KeepUnderHud(canvas, panel);
    }
    // Light, so the counter's green figures read (its markup's "green" is a dark one).
    Object* counter = S::LightPill(root, "Magma", {440.0f, 88.0f});
    S::Rect(counter).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).At({0.0f, -246.0f});
    // Under the run clock and the objective, which move down with the course number on a
    // narrow screen.
    auto* clear = counter->AddBehaviour<engine::ui::ClearOf>();
    clear->gap = 8.0f;
    // Found by its path, so the HUD must exist already and keep these node names; otherwise the
    // counter keeps clear of the panels alone.
    if (engine::scene::Transform* clock = canvas->transform().Find("UI_Hud/UI_RunClock/Panel"))
        clear->others.emplace_back(clock->object().GetBehaviour<engine::ui::RectTransform>());
    // Both panels are listed while still inactive, because either may be shown later.
    for (const auto& panel : tutorial->TutorialList)
        clear->others.emplace_back(panel->GetBehaviour<engine::ui::RectTransform>());
    tutorial->TxtNumberMagma =
        Label(counter, "TxtNumberMagma", UI_Tutorial_ElderDragon::MagmaText(0, 0), S::kHud);
    tutorial->TxtNumberMagma->color = S::kInk;
    tutorial->TxtNumberMagma->outlineWidth = 0.0f;
    Object* hand = S::Node(root, "HandTutorial");
    // Below and left of the counter, its finger on the counter's corner.
    S::Rect(hand).Anchor({0.5f, 1.0f}).Size({130.0f, 130.0f}).At({-250.0f, -345.0f});
    // A pointer drawn over other things must not take their presses.
    S::AddImage(hand, "hand", S::kWhite)->raycastTarget = false;
    hand->SetActive(false);
    tutorial->HandTutorial = hand;
    return tutorial;
}

// Takes the handles by value and moves them into the popup's HideList. The layout helper supplies
// root, popup and window; the rest fills the window and ties the buttons to the behaviour.
PopupElderDragon* ElderDragonPrefabs::Victory(Object* canvas, std::vector<engine::scene::ObjectHandle> hide) {
    const ui::popup_layout::Frame f =
        ui::popup_layout::MakeFrame(canvas, "PopupElderDragon", {1180.0f, 820.0f}, i18n::Tr("elder.victory"));
    auto* victory = f.root->AddBehaviour<PopupElderDragon>();
    victory->PopupBase = f.popup;
    victory->HideList = std::move(hide);
    Object* window = f.window;

    // The ember tone at 35% opacity, as a soft disc behind the trophy. The trophy is its child and
    // moves with it; 138 units inside 180 leave 21 of glow on each side.
    Object* trophy = Block(window, "Glow", {180.0f, 180.0f}, {0.0f, 185.0f},
                           glm::vec4(kEmber.r, kEmber.g, kEmber.b, 0.35f), "circle");
    Object* icon = S::Node(trophy, "Trophy");
    S::Rect(icon).Size({138.0f, 138.0f});
    S::AddImage(icon, "icon_trophy", S::kGold)->raycastTarget = false;
    Object* line = S::Node(window, "TxtMessage");
    // 1040 units in a frame of 1180 leave 70 on each side for an unwrapped line.
    S::Rect(line).Size({1040.0f, 90.0f}).At({0.0f, -105.0f});
    S::AddText(line, i18n::Tr("elder.beaten"), S::kHeading, S::kInk, false)->wrap = false;
    Object* sub = S::Node(window, "TxtEgg");
    S::Rect(sub).Size({1040.0f, 70.0f}).At({0.0f, -172.0f});
    S::AddText(sub, i18n::Tr("elder.rests"), S::kBody, S::kInk, false)->wrap = false;

    victory->Stars = ui::UI_WinStars::Create(window, 15.0f);
    Object* row = ui::popup_layout::ButtonRow(window);
    Object* menu = S::IconButton(row, "OnClickMenu", "icon_home", S::kBlue, S::kButtonSize.y);
    Object* next =
        S::Button(row, "OnClickNext", i18n::Tr("elder.continue"), S::kGreen, {420.0f, S::kButtonSize.y});
    ui::Bind(menu, victory, &PopupElderDragon::OnClickMenu);
    ui::Bind(next, victory, &PopupElderDragon::OnClickNext);
    ui::MainButton(next);
    using ui::popup_layout::Burst;
    // Left, right and top centre, in that order; the outer two mirror each other at x = -470 and
    // 470.
    victory->EffectList = {Burst(window, "Effect_0", {-470.0f, 320.0f}, kEmber),
                           Burst(window, "Effect_1", {470.0f, 320.0f}, kLava),
                           Burst(window, "Effect_2", {0.0f, 420.0f}, kEmber)};
    return victory;
}

// Splits the gate into a root that takes the press and a child holding the whole picture. The Gate
// field gets the child, so the picture can be altered without touching the press area.
UI_ButtonElderDragon* ElderDragonPrefabs::Gate(Object* parent) {
    Object* b = S::Node(parent, "UI_ButtonElderDragon");
    S::Rect(b).Size({250.0f, 300.0f});
    // The whole gate takes the press (on the way down, as the play button does).
    S::AddImage(b, "white", glm::vec4(0.0f));
    // Relies on the image just added: with zero alpha it draws nothing, yet gives the 250 by 300
    // root an area to hit, which the blocks below do not provide.
    b->AddBehaviour<engine::ui::Button>();
    // Press feedback only: the gate raises its own click sound.
    b->AddBehaviour<ui::ButtonNoEventUI>()->NoSound = true;
    auto* button = b->AddBehaviour<UI_ButtonElderDragon>();
    Object* gate = S::Node(b, "Gate");
    S::Rect(gate).Stretch();
    // Two pillars and a lintel of dark stone round a glowing portal.
    Block(gate, "Portal", {150.0f, 190.0f}, {0.0f, 10.0f}, kLava);
    // Lies within the portal, leaving a lava rim of 30 units at the sides, 40 above and 20 below.
    Block(gate, "Heart", {90.0f, 130.0f}, {0.0f, 0.0f}, kEmber);
    // The inner edge, at 92 - 28 = 64 from the centre, overlaps the portal's edge at 75, so no gap
    // shows between them.
    Block(gate, "PillarL", {56.0f, 230.0f}, {-92.0f, -5.0f}, kGateStone);
    Block(gate, "PillarR", {56.0f, 230.0f}, {92.0f, -5.0f}, kGateStone);
    // Covers y from 94 to 150, level with the top of the 300-high root, and overlaps the pillars,
    // which end at 110.
    Block(gate, "Lintel", {250.0f, 56.0f}, {0.0f, 122.0f}, kGateEdge);
    Block(gate, "Keystone", {64.0f, 64.0f}, {0.0f, 128.0f}, glm::vec4(0.89f, 0.29f, 0.29f, 1.0f));
    Object* caption = S::Pill(gate, "Caption", {250.0f, 64.0f});
    // Pinned by its bottom edge, 20 units below the gate's own.
    S::Rect(caption).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).At({0.0f, -20.0f});
    // The gate's name has the gate's width only: a long name in some languages shrinks.
    Label(caption, "Text", i18n::Tr("elder.gate"), S::kSmall + 4.0f)->minFontSize = 22.0f;
    button->Gate = gate;
    return button;
}

}  // namespace game::modes
