/*
 * Builds the popup object trees in code and returns the behaviour that drives each one. A popup
 * builder starts from MakeFrame, adds its own behaviour to the frame's root, hands it the
 * PopupBase made there, then fills the window and wires its buttons, mostly through Bind. Window
 * and backdrop leave MakeFrame inactive, so the popup stays unseen until PopupBase::Show turns
 * them on. Some children are looked up by name ("Header", "Text"), so those names must match what
 * UiStyle creates. The layout numbers depend on one another: moving or resizing one element means
 * checking its neighbours.
 */
#include "game/ui/loop_prefabs.h"

#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/ui/popup_base.h"
#include "game/ui/popup_died.h"
#include "game/ui/popup_pause.h"
#include "game/ui/popup_rate.h"
#include "game/ui/popup_reborn.h"
#include "game/ui/popup_reward_start.h"
#include "game/ui/popup_settings.h"
#include "game/ui/popup_win.h"
#include "game/ui/setting_camera_view.h"
#include "game/ui/setting_control.h"
#include "game/ui/setting_music.h"
#include "game/ui/setting_sensitive.h"
#include "game/ui/setting_sound.h"
#include "game/ui/ui_button_start.h"
#include "game/ui/ui_star_burst.h"
#include "game/ui/ui_style.h"

namespace game::ui {

using engine::scene::Handle;
using engine::scene::Object;
using S = UiStyle;

namespace {

// Makes a click call a method without arguments on the target. The button must already carry a
// Button behaviour, because the lookup result is used without a check, and the assignment replaces
// an earlier onClick.
template <class T, class F>
void Bind(Object* button, T* target, F method) {
    // The lambda keeps a handle instead of the raw pointer, so a click that comes after the target
    // has been destroyed finds null and does nothing.
    Handle<T> h(target);
    button->GetBehaviour<engine::ui::Button>()->onClick = [h, method] {
        if (T* t = h.Get()) (t->*method)();
    };
}

// Works only on a button that has a child named "Text" with a Text behaviour; neither lookup is
// checked for null.
engine::ui::Text* Caption(Object* button) {
    return button->transform().Find("Text")->object().GetBehaviour<engine::ui::Text>();
}

// Pointers into the tree MakeFrame has just built, so that a builder can go on filling it. The
// struct is passed by value and owns nothing.
struct Frame {
    Object* root = nullptr;
    PopupBase* popup = nullptr;
    Object* window = nullptr;
    engine::ui::Text* title = nullptr;
};

// A full-screen root named after the popup, a dimming backdrop and a titled window that
// grows in: the common frame of every popup here.
Frame MakeFrame(Object* canvas, const std::string& name, glm::vec2 size, const std::string& title) {
    // The backdrop is made before the window, and both are children of the root. PopupBase sits on
    // the root, which stays active while its two children are switched on and off.
    Frame f;
    f.root = S::Node(canvas, name);
    S::Rect(f.root).Stretch();
    f.popup = f.root->AddBehaviour<PopupBase>();
    Object* fade = S::Node(f.root, "Fade");
    S::Rect(fade).Stretch();
    S::AddImage(fade, "white", S::kBackdrop);
    // Both the backdrop and the window start inactive. PopupBase::Show activates them after
    // setting their start values.
    fade->SetActive(false);
    f.window = S::Window(f.root, "PanelMain", size);
    f.window->SetActive(false);
    f.popup->PanelMain = f.window;
    f.popup->Fade = fade;
    // The alpha that the backdrop fades to. PopupBase sets the image's alpha to 0 before it starts
    // the fade, so the alpha in kBackdrop does not decide the final darkness.
    f.popup->FadeValue = 0.72f;
    f.popup->TweenType = PopupTweenType::Scale;
    f.popup->Time = 0.25f;
    // Show scales the window from 0.6 to 1.0 in 0.25 seconds, and Hide runs the same pair
    // backwards. OutBack overshoots full size slightly before settling.
    f.popup->Stats = {glm::vec3(0.6f), glm::vec3(1.0f)};
    f.popup->CurveShow = engine::tween::Ease::OutBack;
    f.popup->CurveHide = engine::tween::Ease::InQuad;
    // The window must already have a "Header" child, since the result is dereferenced at once. The
    // title stretches over it with a margin of 12.
    Object* header = &f.window->transform().Find("Header")->object();
    Object* titleNode = S::Node(header, "TxtTitle");
    S::Rect(titleNode).Stretch(12.0f);
    f.title = S::AddText(titleNode, title, S::kTitle);
    return f;
}

// A text line inside a window, centred at `y` from the window's centre.
engine::ui::Text* Line(Object* parent, const std::string& name, const std::string& text, float size, glm::vec4 color,
                       float y, float width = 900.0f, bool outlined = false) {
    Object* o = S::Node(parent, name);
    // The box is one and a half times the font size high, so a size of 40 gives 60. Wrapping is
    // turned off below because there is room for a single line.
    S::Rect(o).Size({width, size * 1.5f}).At({0.0f, y});
    auto* t = S::AddText(o, text, size, color, outlined);
    t->wrap = false;
    return t;
}

// A row of buttons along the bottom of a window.
Object* ButtonRow(Object* window, float spacing = 40.0f) {
    Object* row = S::Node(window, "Buttons");
    // Anchor and pivot are both at the bottom centre, so the row keeps its 50 units above the
    // window's lower edge whatever the window's height. The layout behaviour places the buttons,
    // which is why callers give them sizes but no positions.
    S::Rect(row).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Size({1100.0f, S::kButtonSize.y}).At({0.0f, 50.0f});
    row->AddBehaviour<engine::ui::HorizontalLayout>()->spacing = spacing;
    return row;
}

Object* CloseButton(Object* window) {
    // Anchored to the window's top right corner, so one offset serves windows of different sizes.
    // The caller has to bind the click, because closing means a different operation in different
    // popups.
    Object* close = S::IconButton(window, "OnClickExit", "icon_close", S::kRed, 96.0f);
    S::Rect(close).Anchor({1.0f, 1.0f}).At({-26.0f, -24.0f});
    return close;
}

// A button with an icon before its caption (the video mark on rewarded offers).
Object* IconCaptionButton(Object* parent, const std::string& name, const std::string& caption, const std::string& icon,
                          glm::vec4 color, glm::vec2 size) {
    Object* b = S::Button(parent, name, caption, color, size);
    // On a stretched rect a negative size is taken off the parent's size. In a button 400 wide the
    // caption gets 290 and moves 40 to the right, which leaves 95 free on the left for the icon
    // and 15 on the right.
    S::Rect(&b->transform().Find("Text")->object()).Stretch(18.0f).Size({-110.0f, -36.0f}).At({40.0f, 5.0f});
    Object* glyph = S::Node(b, "Icon");
    S::Rect(glyph).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({72.0f, 72.0f}).At({26.0f, 5.0f});
    // The glyph lies over the button; as a raycast target it could take the press meant for the
    // button.
    S::AddImage(glyph, icon, S::kWhite)->raycastTarget = false;
    return b;
}

// Stars and coins that burst out around the window when a course is won.
Object* Burst(Object* parent, const std::string& name, glm::vec2 at, glm::vec4 color) {
    Object* burst = S::Node(parent, name);
    S::Rect(burst).Size({10.0f, 10.0f}).At(at);
    for (int i = 0; i < 8; ++i) {
        // 0.785398 is a quarter of pi, so the eight pieces stand 45 degrees apart, and 0.3 radians
        // turns the ring so that no piece sits exactly on an axis.
        const float a = static_cast<float>(i) * 0.785398f + 0.3f;
        // The radius cycles through 120, 160 and 200 while the size alternates between 64 and 44,
        // which keeps the ring from looking regular. The picture follows the same cycle of three:
        // pieces 2 and 5 are coins, the other six are stars.
        const float r = 120.0f + static_cast<float>(i % 3) * 40.0f;
        Object* piece = S::Node(burst, "Piece");
        const float size = i % 2 == 0 ? 64.0f : 44.0f;
        S::Rect(piece).Size({size, size}).At({std::cos(a) * r, std::sin(a) * r});
        S::AddImage(piece, i % 3 == 2 ? "coin" : "star", color)->raycastTarget = false;
    }
    burst->AddBehaviour<UI_StarBurst>();
    // Left inactive, so whoever holds the burst must activate it when it should be seen.
    burst->SetActive(false);
    return burst;
}

// "<" value ">" selector; returns the text.
engine::ui::Text* Selector(Object* row, Object*& prev, Object*& next) {
    // Everything is measured from the row's right edge. The left arrow ends at 540, the value
    // field covers 530 to 110, and the right arrow ends at the edge itself. The two buttons go
    // back through the reference parameters, still unbound.
    prev = S::IconButton(row, "OnClickPrev", "icon_arrow_left", S::kBlue, 96.0f);
    S::Rect(prev).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).At({-540.0f, 0.0f});
    Object* value = S::Node(row, "TxtValue");
    S::Rect(value).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Size({420.0f, 90.0f}).At({-110.0f, 0.0f});
    S::AddImage(value, "round", glm::vec4(0.90f, 0.86f, 0.78f, 1.0f), engine::ui::Image::Type::Sliced)->raycastTarget =
        false;
    Object* label = S::Node(value, "Text");
    S::Rect(label).Stretch(8.0f);
    // The text starts empty; the caller stores the returned pointer in the setting's behaviour.
    auto* text = S::AddText(label, "", S::kBody, S::kInk, false);
    text->wrap = false;
    next = S::IconButton(row, "OnClickNext", "icon_arrow_right", S::kBlue, 96.0f);
    S::Rect(next).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).At({0.0f, 0.0f});
    return text;
}

// One labelled row of the settings window.
Object* SettingRow(Object* list, const std::string& name, const std::string& label, float y) {
    Object* row = S::Node(list, name);
    // Hung from the top of the list, so `y` is zero for the first row and negative further down.
    // The label takes the left 420 units, and the controls are anchored to the right edge.
    S::Rect(row).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size({1060.0f, 100.0f}).At({0.0f, y});
    Object* text = S::Node(row, "Label");
    S::Rect(text).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({420.0f, 80.0f}).At({0.0f, 0.0f});
    auto* t = S::AddText(text, label, S::kBody, S::kInk, false);
    t->alignment = engine::ui::TextAnchor::MiddleLeft;
    t->wrap = false;
    return row;
}

// Builds an on/off switch at the right of a settings row. T must derive from SettingSwitch, which
// supplies the OnClick bound at the end, and must have the icon, position and text fields filled
// in here.
template <class T>
T* Switch(Object* row) {
    Object* track = S::Node(row, "OnClick");
    S::Rect(track).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Size({220.0f, 92.0f}).At({-110.0f, 0.0f});
    S::AddImage(track, "round", glm::vec4(0.80f, 0.76f, 0.70f, 1.0f), engine::ui::Image::Type::Sliced);
    // Bind looks this behaviour up on the track, so it has to be added before the call at the end.
    track->AddBehaviour<engine::ui::Button>();
    auto* widget = track->AddBehaviour<T>();
    Object* on = S::Node(track, "TxtOn");
    S::Rect(on).Size({110.0f, 80.0f}).At({-50.0f, 0.0f});
    S::AddText(on, "ON", S::kSmall + 4.0f, S::kGreen, false);
    Object* off = S::Node(track, "TxtOff");
    S::Rect(off).Size({110.0f, 80.0f}).At({50.0f, 0.0f});
    S::AddText(off, "OFF", S::kSmall + 4.0f, glm::vec4(0.45f, 0.42f, 0.40f, 1.0f), false);
    Object* knob = S::Node(track, "SwitchIcon");
    S::Rect(knob).Size({80.0f, 80.0f});
    S::AddImage(knob, "circle", S::kWhite)->raycastTarget = false;
    widget->SwitchIcon = knob;
    // The knob covers the word that does not apply. At +60 it spans 20 to 100, over OFF, and
    // leaves ON, which ends at 5, in view; at -60 it spans -100 to -20 and covers ON instead.
    widget->PositionOn = {60.0f, 0.0f, 0.0f};
    widget->PositionOff = {-60.0f, 0.0f, 0.0f};
    widget->TxtOn = on;
    widget->TxtOff = off;
    Bind(track, static_cast<SettingSwitch*>(widget), &SettingSwitch::OnClick);
    return widget;
}

}  // namespace

// The title "LEVEL" is a starting text: the title object is handed over as TxtLevel, so PopupWin
// can write to it.
PopupWin* LoopPrefabs::Win(Object* canvas) {
    Frame f = MakeFrame(canvas, "PopupWin", {1180.0f, 860.0f}, "LEVEL");
    auto* win = f.root->AddBehaviour<PopupWin>();
    win->PopupBase = f.popup;
    win->TxtLevel = f.title;

    Line(f.window, "Complete", "COMPLETE!", S::kTitle, S::kGreen, 210.0f, 900.0f, true);
    // Time and best time side by side.
    Object* times = S::Node(f.window, "Times");
    S::Rect(times).Size({900.0f, 150.0f}).At({0.0f, 70.0f});
    const char* labels[] = {"TIME", "BEST"};
    for (int i = 0; i < 2; ++i) {
        Object* cell = S::Node(times, labels[i]);
        // Two cells of 400 centred at -220 and 220 leave a gap of 40 between them and reach 420 to
        // each side, inside the 900 of the parent.
        S::Rect(cell).Size({400.0f, 150.0f}).At({i == 0 ? -220.0f : 220.0f, 0.0f});
        S::AddImage(cell, "round", glm::vec4(0.90f, 0.86f, 0.78f, 1.0f), engine::ui::Image::Type::Sliced)->raycastTarget =
            false;
        Line(cell, "Label", labels[i], S::kSmall + 4.0f, glm::vec4(0.42f, 0.40f, 0.38f, 1.0f), 36.0f, 380.0f);
        // Index 0 is the run's time and index 1 the best time. The child's name and the field it
        // is stored in both depend on the index, so the two choices must stay in step.
        auto* value = Line(cell, i == 0 ? "TxtTime" : "TxtBestTime", "00:00", S::kHeading, S::kInk, -22.0f, 380.0f);
        (i == 0 ? win->TxtTime : win->TxtBestTime) = value;
    }
    // The run's gold.
    Object* gold = S::Pill(f.window, "Gold", {420.0f, 110.0f});
    S::Rect(gold).At({0.0f, -95.0f});
    Object* coin = S::Node(gold, "Coin");
    S::Rect(coin).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({84.0f, 84.0f}).At({14.0f, 0.0f});
    S::AddImage(coin, "coin", S::kWhite)->raycastTarget = false;
    Object* goldText = S::Node(gold, "TxtGoldClaim");
    // The text is 130 narrower than the pill and shifted 50 to the right. In a pill of 420 it
    // starts 115 from the left edge, clear of the coin, which ends at 98.
    S::Rect(goldText).Stretch().Size({-130.0f, -10.0f}).At({50.0f, 0.0f});
    win->TxtGoldClaim = S::AddText(goldText, "0", S::kHeading, S::kGold);
    win->TxtGoldClaim->wrap = false;

    Object* row = ButtonRow(f.window, 30.0f);
    Object* menu = S::IconButton(row, "OnClickMenu", "icon_home", S::kBlue, S::kButtonSize.y);
    Object* x3 = IconCaptionButton(row, "OnClickX3Gold", "GOLD x3", "icon_ad", S::kOrange, {400.0f, S::kButtonSize.y});
    Object* next = S::Button(row, "OnClickNext", "NEXT", S::kGreen, {360.0f, S::kButtonSize.y});
    // Kept in the behaviour as well as bound, so that PopupWin can reach the button object itself.
    win->ButtonX3 = x3;
    Bind(menu, win, &PopupWin::OnClickMenu);
    Bind(x3, win, &PopupWin::OnClickX3Gold);
    Bind(next, win, &PopupWin::OnClickNext);

    // Braced initialisers are evaluated from left to right, so the bursts are created in the order
    // of their names. They sit at the upper left, the upper right and the top centre, the last one
    // 10 units above the window's edge, which is 430 from its centre.
    win->EffectList = {Burst(f.window, "Effect_0", {-470.0f, 330.0f}, S::kWhite),
                       Burst(f.window, "Effect_1", {470.0f, 330.0f}, S::kWhite),
                       Burst(f.window, "Effect_2", {0.0f, 440.0f}, S::kWhite)};
    return win;
}

PopupDied* LoopPrefabs::Died(Object* canvas) {
    Frame f = MakeFrame(canvas, "PopupDied", {1100.0f, 580.0f}, "OOPS!");
    auto* died = f.root->AddBehaviour<PopupDied>();
    died->PopupBase = f.popup;
    Line(f.window, "TxtMessage", "You fell! Try again from the last flag.", S::kBody, S::kInk, 50.0f, 960.0f);
    Object* row = ButtonRow(f.window, 30.0f);
    Object* menu = S::IconButton(row, "OnClickMenu", "icon_home", S::kBlue, S::kButtonSize.y);
    Object* skip = IconCaptionButton(row, "OnClickPassThisLevel", "SKIP", "icon_ad", S::kOrange, {330.0f, S::kButtonSize.y});
    Object* respawn = S::Button(row, "OnClickReSpawn", "RESPAWN", S::kGreen, {400.0f, S::kButtonSize.y});
    // Only the skip button is stored in the behaviour; the other two are reached through their
    // click bindings alone.
    died->ButtonPassLevel = skip;
    Bind(menu, died, &PopupDied::OnClickMenu);
    Bind(skip, died, &PopupDied::OnClickPassThisLevel);
    Bind(respawn, died, &PopupDied::OnClickReSpawn);
    return died;
}

PopupReborn* LoopPrefabs::Reborn(Object* canvas) {
    Frame f = MakeFrame(canvas, "PopupReborn", {1100.0f, 860.0f}, "OUT OF LIVES");
    auto* reborn = f.root->AddBehaviour<PopupReborn>();
    reborn->PopupBase = f.popup;
    Line(f.window, "TxtMessage", "Watch a video to refill your hearts", S::kBody, S::kInk, 225.0f, 960.0f);
    // The circle drains as the seconds run out.
    Object* dial = S::Node(f.window, "Dial");
    // Three discs stacked in creation order: a pale base of 250, a red one of the same size that
    // can be partly filled, and a paper-coloured hub of 180. What stays visible of the red disc is
    // a ring 35 wide.
    S::Rect(dial).Size({250.0f, 250.0f}).At({0.0f, 40.0f});
    S::AddImage(dial, "circle", glm::vec4(0.86f, 0.81f, 0.72f, 1.0f))->raycastTarget = false;
    Object* circle = S::Node(dial, "Circle");
    S::Rect(circle).Stretch();
    auto* fill = S::AddImage(circle, "circle", S::kRed, engine::ui::Image::Type::Filled);
    // Radial360 makes the image fill by angle, so lowering its fill amount removes a growing
    // sector. PopupReborn gets the image as Circle.
    fill->fillMethod = engine::ui::FillMethod::Radial360;
    fill->raycastTarget = false;
    Object* hub = S::Node(dial, "Hub");
    S::Rect(hub).Size({180.0f, 180.0f});
    S::AddImage(hub, "circle", S::kPaper)->raycastTarget = false;
    Object* heart = S::Node(dial, "Heart");
    S::Rect(heart).Size({70.0f, 70.0f}).At({0.0f, 48.0f});
    S::AddImage(heart, "heart", S::kWhite)->raycastTarget = false;
    Object* time = S::Node(dial, "TxtTime");
    S::Rect(time).Size({160.0f, 100.0f}).At({0.0f, -22.0f});
    // "6" is a starting text, and the text object is passed on so that PopupReborn can change it.
    reborn->TxtTime = S::AddText(time, "6", S::kTitle + 8.0f, S::kInk, false);
    reborn->Circle = fill;

    Object* row = ButtonRow(f.window, 40.0f);
    Object* no = S::Button(row, "OnClickNoThank", "NO, THANKS", glm::vec4(0.62f, 0.60f, 0.58f, 1.0f),
                           {380.0f, S::kButtonSize.y});
    Object* refill = IconCaptionButton(row, "OnClickAddMoreHearts", "REFILL", "icon_ad", S::kGreen,
                                       {420.0f, S::kButtonSize.y});
    // The refusing button is stored so that PopupReborn can reach it apart from its click.
    reborn->ButtonNoThanks = no;
    Bind(no, reborn, &PopupReborn::OnClickNoThank);
    Bind(refill, reborn, &PopupReborn::OnClickAddMoreHearts);
    return reborn;
}

PopupPause* LoopPrefabs::Pause(Object* canvas) {
    Frame f = MakeFrame(canvas, "PopupPause", {820.0f, 680.0f}, "PAUSED");
    auto* pause = f.root->AddBehaviour<PopupPause>();
    pause->PopupBase = f.popup;
    // One row of the button table. The member pointer is both what the click calls and what the
    // loop compares to recognise the skins entry.
    struct Entry {
        const char* name;
        const char* caption;
        const char* icon;
        glm::vec4 color;
        void (PopupPause::*op)();
    };
    const Entry entries[] = {
        {"OnClickResume", "RESUME", "icon_play", S::kGreen, &PopupPause::OnClickResume},
        {"OnClickSetting", "SETTINGS", "icon_settings", S::kBlue, &PopupPause::OnClickSetting},
        {"OnClickMarketPlace", "SKINS", "icon_play", S::kOrange, &PopupPause::OnClickMarketPlace},
        {"OnClickMenu", "MENU", "icon_home", S::kRed, &PopupPause::OnClickMenu},
    };
    // Resume stands at 110, Settings at -50, and both Skins and Menu at -210, because the hidden
    // button skips the step of 160. Showing Skins without moving Menu would put one on top of the
    // other.
    float y = 110.0f;
    for (const Entry& e : entries) {
        Object* b = IconCaptionButton(f.window, e.name, e.caption, e.icon, e.color, {560.0f, S::kButtonSize.y});
        S::Rect(b).At({0.0f, y});
        // Bound before the check below, so the hidden button already works if it is activated
        // later.
        Bind(b, pause, e.op);
        // The skin shop comes with the skins; until then its button waits hidden.
        if (e.op == &PopupPause::OnClickMarketPlace) {
            b->SetActive(false);
            continue;
        }
        y -= 160.0f;
    }
    Object* close = CloseButton(f.window);
    // Closing a pause means going on with the run, so the corner button calls the same operation
    // as Resume.
    Bind(close, pause, &PopupPause::OnClickResume);
    return pause;
}

// The gift can be left in two ways: CLAIM calls OnClickClaim, while the corner button calls Hide
// and so does not go through the claim.
PopupRewardStart* LoopPrefabs::RewardStart(Object* canvas) {
    Frame f = MakeFrame(canvas, "PopupRewardStart", {900.0f, 640.0f}, "WELCOME GIFT");
    auto* gift = f.root->AddBehaviour<PopupRewardStart>();
    gift->PopupBase = f.popup;
    Line(f.window, "TxtMessage", "Gold to start your climb!", S::kBody, S::kInk, 130.0f, 800.0f);
    Object* gold = S::Pill(f.window, "Gold", {380.0f, 120.0f});
    S::Rect(gold).At({0.0f, 10.0f});
    Object* coin = S::Node(gold, "Coin");
    S::Rect(coin).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({90.0f, 90.0f}).At({14.0f, 0.0f});
    S::AddImage(coin, "coin", S::kWhite)->raycastTarget = false;
    Object* text = S::Node(gold, "TxtGold");
    S::Rect(text).Stretch().Size({-130.0f, -10.0f}).At({50.0f, 0.0f});
    // Starts at "0"; PopupRewardStart receives the text object and can set the amount.
    gift->TxtGold = S::AddText(text, "0", S::kHeading, S::kGold);
    Object* row = ButtonRow(f.window);
    Object* claim = S::Button(row, "OnClickClaim", "CLAIM", S::kGreen);
    Bind(claim, gift, &PopupRewardStart::OnClickClaim);
    Bind(CloseButton(f.window), gift, &PopupRewardStart::Hide);
    return gift;
}

// Lays out five setting widgets from the top down and registers them with PopupSettings.
// `isCallback` is not used for the layout; it is copied into each widget at the end.
PopupSettings* LoopPrefabs::Settings(Object* canvas, bool isCallback) {
    Frame f = MakeFrame(canvas, "PopupSettings", {1240.0f, 960.0f}, "SETTINGS");
    auto* settings = f.root->AddBehaviour<PopupSettings>();
    settings->PopupBase = f.popup;
    Object* list = S::Node(f.window, "List");
    // In the window of 1240 by 960 the list becomes 1080 by 770 and begins 180 below the top edge,
    // which keeps it under the header. The last row starts at -560 and ends at -660, so it fits.
    S::Rect(list).Stretch().Size({-160.0f, -190.0f}).At({0.0f, -85.0f});

    // Both pointers are reused for the second selector. The first pair must therefore be bound
    // before Selector is called again.
    Object* prev = nullptr;
    Object* next = nullptr;
    Object* viewRow = SettingRow(list, "SettingCameraView", "VIEW", 0.0f);
    auto* view = viewRow->AddBehaviour<SettingCameraView>();
    view->TxtCamera = Selector(viewRow, prev, next);
    Bind(prev, view, &SettingCameraView::OnClickPrev);
    Bind(next, view, &SettingCameraView::OnClickNext);

    Object* controlRow = SettingRow(list, "SettingControl", "CONTROLS", -125.0f);
    auto* control = controlRow->AddBehaviour<SettingControl>();
    control->TxtControl = Selector(controlRow, prev, next);
    Bind(prev, control, &SettingControl::OnClickPrev);
    Bind(next, control, &SettingControl::OnClickNext);
    // The joystick's drag option, under the selector; shown for the joystick only.
    Object* config = S::Node(list, kJoyStickConfig);
    // Fills the gap left for it between two rows: the controls row ends at -225, this panel ends
    // at -305 and the sensitivity row begins at -320. Hiding it does not move the rows below.
    S::Rect(config).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size({1060.0f, 80.0f}).At({0.0f, -225.0f});
    Object* box = S::Node(config, kJoyStickCheckBox);
    S::Rect(box).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Size({72.0f, 72.0f}).At({-110.0f, 0.0f});
    S::AddImage(box, "round", S::kWhite, engine::ui::Image::Type::Sliced);
    box->AddBehaviour<engine::ui::Button>();
    // The panel, the box and the tick take their names from the constants in the header, so code
    // outside can find them by name. Use the constants on both sides when renaming.
    Object* tick = S::Node(box, kJoyStickTick);
    S::Rect(tick).Size({64.0f, 64.0f});
    S::AddImage(tick, "icon_check", S::kGreen)->raycastTarget = false;
    tick->SetActive(false);
    Object* boxLabel = S::Node(config, "Label");
    S::Rect(boxLabel).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Size({520.0f, 70.0f}).At({-200.0f, 0.0f});
    auto* boxText = S::AddText(boxLabel, "JOYSTICK FOLLOWS THUMB", S::kSmall + 4.0f, S::kInk, false);
    boxText->alignment = engine::ui::TextAnchor::MiddleRight;
    // Starts hidden; SettingControl gets the panel through JoyStickConfig.
    config->SetActive(false);
    control->JoyStickConfig = config;

    Object* sensRow = SettingRow(list, "SettingSensitive", "SENSITIVITY", -320.0f);
    auto* sensitive = sensRow->AddBehaviour<SettingSensitive>();
    Object* track = S::Node(sensRow, "Slider");
    S::Rect(track).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Size({520.0f, 40.0f}).At({-110.0f, 0.0f});
    // The same slice scale as on the fill, so the rounded ends of the two images match.
    S::AddImage(track, "round", glm::vec4(0.78f, 0.73f, 0.64f, 1.0f), engine::ui::Image::Type::Sliced)->sliceScale = 0.8f;
    Object* fill = S::Node(track, "Fill");
    S::Rect(fill).Stretch();
    S::AddImage(fill, "round", S::kBlue, engine::ui::Image::Type::Sliced)->sliceScale = 0.8f;
    Object* handle = S::Node(track, "Handle");
    S::Rect(handle).Size({76.0f, 76.0f});
    S::AddImage(handle, "circle", S::kWhite);
    auto* slider = track->AddBehaviour<engine::ui::Slider>();
    slider->minValue = 0.0f;
    slider->maxValue = 1.0f;
    // The slider works on the rects of two children, so the fill and the handle have to exist
    // before it is set up.
    slider->fillRect = fill->GetBehaviour<engine::ui::RectTransform>();
    slider->handleRect = handle->GetBehaviour<engine::ui::RectTransform>();
    Handle<SettingSensitive> sensHandle(sensitive);
    // Bind does not fit here because this callback takes a value. The value is dropped, since
    // SettingSensitive is given the slider itself just below. The handle guards against a widget
    // that has been destroyed.
    slider->onValueChanged = [sensHandle](float) {
        if (SettingSensitive* s = sensHandle.Get()) s->OnChange();
    };
    sensitive->Slider = slider;
    Object* sensText = S::Node(sensRow, "TxtSensitive");
    S::Rect(sensText).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Size({90.0f, 80.0f}).At({0.0f, 0.0f});
    sensitive->TxtSensitive = S::AddText(sensText, "5", S::kHeading, S::kBlue, false);

    // The two switches live on the track inside the row, whereas the three behaviours above sit on
    // the row object itself.
    auto* music = Switch<SettingMusic>(SettingRow(list, "SettingMusic", "MUSIC", -440.0f));
    auto* sound = Switch<SettingSound>(SettingRow(list, "SettingSound", "SOUND", -560.0f));

    // The element type is spelled out because the five pointers have different types, and a plain
    // braced list could not deduce a common one. The list follows the rows from top to bottom.
    for (SettingBase* w : std::initializer_list<SettingBase*>{view, control, sensitive, music, sound}) {
        w->IsCallback = isCallback;
        settings->SettingList.emplace_back(w);
    }
    Bind(CloseButton(f.window), settings, &PopupSettings::Hide);
    return settings;
}

PopupRate* LoopPrefabs::Rate(Object* canvas) {
    Frame f = MakeFrame(canvas, "PopupRate", {1100.0f, 600.0f}, "ENJOYING THE GAME?");
    auto* rate = f.root->AddBehaviour<PopupRate>();
    rate->PopupBase = f.popup;
    Line(f.window, "TxtMessage", "Tap a star to rate us!", S::kBody, S::kInk, 110.0f, 900.0f);
    Object* row = S::Node(f.window, "Stars");
    // Five stars of 160 with four gaps of 20 take 880 of the 900 units.
    S::Rect(row).Size({900.0f, 170.0f}).At({0.0f, -70.0f});
    row->AddBehaviour<engine::ui::HorizontalLayout>()->spacing = 20.0f;
    for (int star = 1; star <= 5; ++star) {
        Object* button = S::Node(row, "OnClickStar_" + std::to_string(star));
        S::Rect(button).Size({160.0f, 160.0f});
        S::AddImage(button, "star_empty", S::kWhite);
        button->AddBehaviour<engine::ui::Button>();
        // The lit star lies over the empty one and starts inactive, so a rating can be shown by
        // activating it. It ignores raycasts, which leaves the press to the button below.
        Object* lit = S::Node(button, "Star");
        S::Rect(lit).Stretch();
        S::AddImage(lit, "star", S::kWhite)->raycastTarget = false;
        lit->SetActive(false);
        // Stars count from 1 but the list from 0, so star 3 is StarList[2].
        rate->StarList.emplace_back(lit);
        Handle<PopupRate> h(rate);
        // The number is captured by value, so each button keeps its own star after the loop has
        // moved on. Bind cannot be used because OnClickStar takes an argument.
        button->GetBehaviour<engine::ui::Button>()->onClick = [h, star] {
            if (PopupRate* r = h.Get()) r->OnClickStar(star);
        };
    }
    // Leaves through OnClickExit, not through Hide as in the settings and gift popups.
    Bind(CloseButton(f.window), rate, &PopupRate::OnClickExit);
    return rate;
}

// No frame is built here: the behaviour sits on the button object itself. The caption is enlarged
// to title size and handed over as TxtLevel, so "LEVEL" is a starting text.
UI_ButtonStart* LoopPrefabs::ButtonStart(Object* parent) {
    Object* b = IconCaptionButton(parent, "UI_ButtonStart", "LEVEL", "icon_play", S::kGreen, {560.0f, 170.0f});
    auto* start = b->AddBehaviour<UI_ButtonStart>();
    engine::ui::Text* caption = Caption(b);
    caption->fontSize = S::kTitle;
    start->TxtLevel = caption;
    return start;
}

LoopPrefabs::PopupFrame LoopPrefabs::FramePopup(Object* canvas, const std::string& name, glm::vec2 size,
                                                 const std::string& title) {
    const Frame f = MakeFrame(canvas, name, size, title);
    // The fields are filled by position, so their order must match Frame: root, popup, window,
    // title.
    return {f.root, f.popup, f.window, f.title};
}

// The burst comes back inactive, as from Burst itself, and the caller has to activate it.
Object* LoopPrefabs::CelebrationBurst(Object* parent, const std::string& name, glm::vec2 at, glm::vec4 color) {
    return Burst(parent, name, at, color);
}

}  // namespace game::ui
