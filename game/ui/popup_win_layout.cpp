/*
 * Builds the win popup's object tree under a canvas, top to bottom: stars, the completion line,
 * the two times, the gold, the button row and three bursts. The frame is made first because its
 * window is the parent of the rest, and the PopupWin component is added next so that the handles
 * and button bindings below have something to attach to.
 */
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_win.h"

#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/i18n/localization.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_style.h"

// The layout of PopupWin, beside the class.
namespace game::ui {

using engine::scene::Object;
using namespace popup_layout;
using S = UiStyle;

PopupWin* LoopPrefabs::Win(Object* canvas) {
    Frame f = MakeFrame(canvas, "PopupWin", {1180.0f, 860.0f}, i18n::Tr("common.level"));
    auto* win = f.root->AddBehaviour<PopupWin>();
    win->PopupBase = f.popup;
    // The frame's title doubles as TxtLevel, so the caption given to MakeFrame stands only until
    // that handle's text is written.
    win->TxtLevel = f.title;

    win->Stars = UI_WinStars::Create(f.window, 205.0f);
    Line(f.window, "Complete", i18n::Tr("win.complete"), S::kTitle, S::kGreen, 90.0f, 900.0f, true);
    // Time and best time side by side.
    Object* times = S::Node(f.window, "Times");
    S::Rect(times).Size({900.0f, 150.0f}).At({0.0f, -35.0f});
    const char* labels[] = {"TIME", "BEST"};
    const char* labelKeys[] = {"win.time", "win.best"};
    for (int i = 0; i < 2; ++i) {
        Object* cell = S::Node(times, labels[i]);
        // Centres 440 apart with cells 400 wide leave a gap of 40 between the two.
        S::Rect(cell).Size({400.0f, 150.0f}).At({i == 0 ? -220.0f : 220.0f, 0.0f});
        S::AddImage(cell, "round", glm::vec4(0.90f, 0.86f, 0.78f, 1.0f), engine::ui::Image::Type::Sliced)
            ->raycastTarget = false;
        Line(cell, "Label", i18n::Tr(labelKeys[i]), S::kSmall + 4.0f, glm::vec4(0.42f, 0.40f, 0.38f, 1.0f),
             36.0f, 380.0f);
        // Both branches below name a handle member, so the choice is itself assignable: i = 0
        // fills TxtTime and i = 1 fills TxtBestTime.
        auto* value =
            Line(cell, i == 0 ? "TxtTime" : "TxtBestTime", "00:00", S::kHeading, S::kInk, -22.0f, 380.0f);
        (i == 0 ? win->TxtTime : win->TxtBestTime) = value;
    }
    // The run's gold.
    Object* gold = S::Pill(f.window, "Gold", {420.0f, 110.0f});
    S::Rect(gold).At({0.0f, -178.0f});
    Object* coin = S::Node(gold, "Coin");
    // Anchor and pivot both sit on the left edge, so the coin covers 14 to 98 from the pill's left
    // side.
    S::Rect(coin).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({84.0f, 84.0f}).At({14.0f, 0.0f});
    S::AddImage(coin, "coin", S::kWhite)->raycastTarget = false;
    Object* goldText = S::Node(gold, "TxtGoldClaim");
    // The negative size is taken off the stretched pill, 420 - 130 = 290 wide, and the shift of 50
    // moves the text clear of the coin.
    S::Rect(goldText).Stretch().Size({-130.0f, -10.0f}).At({50.0f, 0.0f});
    win->TxtGoldClaim = S::AddText(goldText, "0", S::kHeading, S::kGold);
    // A long amount stays on one line instead of breaking inside the pill.
    win->TxtGoldClaim->wrap = false;

    Object* row = ButtonRow(f.window, 30.0f);
    Object* menu = S::IconButton(row, "OnClickMenu", "icon_home", S::kBlue, S::kButtonSize.y);
    Object* x3 = IconCaptionButton(row, "OnClickX3Gold", i18n::Tr("win.gold_x3"), "icon_ad", S::kOrange,
                                   {400.0f, S::kButtonSize.y});
    Object* next = S::Button(row, "OnClickNext", i18n::Tr("win.next"), S::kGreen, {360.0f, S::kButtonSize.y});
    win->ButtonX3 = x3;
    Bind(menu, win, &PopupWin::OnClickMenu);
    Bind(x3, win, &PopupWin::OnClickX3Gold);
    Bind(next, win, &PopupWin::OnClickNext);
    MainButton(next);

    win->EffectList = {Burst(f.window, "Effect_0", {-470.0f, 330.0f}, S::kWhite),
                       Burst(f.window, "Effect_1", {470.0f, 330.0f}, S::kWhite),
                       Burst(f.window, "Effect_2", {0.0f, 440.0f}, S::kWhite)};
    return win;
}

}  // namespace game::ui
