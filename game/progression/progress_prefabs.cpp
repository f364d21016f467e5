/*
 * Builds the daily calendar, course map, times list and challenges as object trees in code, and
 * hands back the popup behaviour with its references filled in. A builder makes a framed window,
 * adds the popup's behaviour to the frame's root, creates the slots from a config list or a count,
 * and ties the close button to that popup's own Hide. The player's progress is not applied here:
 * slots get pointers to their texts, pictures and panels, so that the state can be set later.
 * Leaderboard rows are not built with their popup but come from a template registered under a
 * name, so RegisterTemplates has to run before a row is asked for.
 */
#include "game/progression/progress_prefabs.h"

#include <cmath>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout.h"
#include "game/base/constants.h"
#include "game/i18n/localization.h"
#include "game/progression/challenge_slots.h"
#include "game/progression/daily_reward_models.h"
#include "game/progression/daily_reward_slot.h"
#include "game/progression/leader_slot.h"
#include "game/progression/level_slot.h"
#include "game/progression/popup_challenges.h"
#include "game/progression/popup_daily_reward.h"
#include "game/progression/popup_leaderboard.h"
#include "game/progression/popup_map.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_stars.h"
#include "game/ui/ui_style.h"

namespace game::progression {

using engine::scene::Object;
namespace L = ui::popup_layout;
using ui::Bind;
using S = ui::UiStyle;

namespace {

// Ink for secondary text: the times list's heads and empty notice, the map's hint and a challenge
// still in progress.
constexpr glm::vec4 kMuted{0.42f, 0.40f, 0.38f, 1.0f};
constexpr glm::vec4 kWell{0.90f, 0.86f, 0.78f, 1.0f};

// The times list's four columns across its 1060-wide rows: level, best time, deaths, stars.
float LeaderColumn(int i) {
    // Centres the four columns on zero: i = 0, 1, 2, 3 gives -412.5, -137.5, 137.5 and 412.5. With
    // boxes 260 wide, 15 units stay free between neighbours. The heads and the row template both
    // take x from here, which keeps them lined up.
    return (static_cast<float>(i) - 1.5f) * 275.0f;
}

// Makes a child node holding one line of text. Wrapping is off, so a long translation does not
// break into a second line and `box` has to be wide enough for it. The returned text belongs to
// the new node; callers keep the pointer when the text changes later.
engine::ui::Text* Label(Object* parent, const std::string& name, const std::string& text, float size,
                        glm::vec4 color, glm::vec2 box, glm::vec2 at, bool outlined = false) {
    Object* o = S::Node(parent, name);
    S::Rect(o).Size(box).At(at);
    auto* t = S::AddText(o, text, size, color, outlined);
    t->wrap = false;
    return t;
}

Object* Icon(Object* parent, const std::string& name, const std::string& sprite, glm::vec2 size,
             glm::vec2 at) {
    Object* o = S::Node(parent, name);
    S::Rect(o).Size(size).At(at);
    auto* image = S::AddImage(o, sprite, S::kWhite);
    // Icons are decoration on top of buttons and cards, so they must not take the press meant for
    // what lies beneath.
    image->raycastTarget = false;
    image->preserveAspect = true;
    return o;
}

// A scroll view filling `window` below its ribbon; returns the content.
Object* ScrollView(Object* window, const std::string& name, glm::vec2 inset, float drop, bool horizontal,
                   engine::ui::ScrollRect** scrollOut) {
    Object* view = S::Node(window, name);
    // The negative size shrinks the stretched view by `inset` in total, and `drop` then moves it
    // down. The map's 820-high window with inset 290 and drop 55 leaves 200 free above the view
    // and 90 below it.
    S::Rect(view).Stretch().Size(-inset).At({0.0f, -drop});
    S::AddImage(view, "round", kWell, engine::ui::Image::Type::Sliced);
    auto* scroll = view->AddBehaviour<engine::ui::ScrollRect>();
    // Exactly one axis scrolls: the map passes true for a sideways strip, the times list false for
    // a vertical one.
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    Object* viewport = S::Node(view, "Viewport");
    S::Rect(viewport).Stretch(12.0f);
    // Clips the content to the viewport; without it, slots scrolled past the edge would be drawn
    // over the rest of the window.
    viewport->AddBehaviour<engine::ui::Mask>();
    Object* content = S::Node(viewport, "Content");
    // S::Node already gives its object a RectTransform, so it is fetched here and not added. The
    // scroll needs both rects: the one that moves and the one it moves within.
    scroll->content = content->GetBehaviour<engine::ui::RectTransform>();
    scroll->viewport = viewport->GetBehaviour<engine::ui::RectTransform>();
    *scrollOut = scroll;
    return content;
}

}  // namespace

// Lays out one slot for each entry of the reward list, in list order. Object names use the entry's
// Day while the position uses its index, so a change in the list's order moves the slots on
// screen.
PopupDailyReward* ProgressPrefabs::DailyReward(Object* canvas) {
    L::Frame f = L::MakeFrame(canvas, "PopupDailyReward", {1500.0f, 930.0f}, i18n::Tr("daily.title"));
    auto* popup = f.root->AddBehaviour<PopupDailyReward>();
    popup->PopupBase = f.popup;
    L::Line(f.window, "TxtMessage", i18n::Tr("daily.message"), S::kBody, S::kInk, 300.0f, 1200.0f);
    // Two rows of four days.
    constexpr glm::vec2 kSlot{290.0f, 300.0f};
    constexpr float kGap = 40.0f;
    const auto& days = DailyRewardModels::DataList();
    for (std::size_t i = 0; i < days.size(); ++i) {
        // The index splits into a column of four and a row. For i = 5 that is column 1, row 1, so
        // x = -0.5 * 330 = -165 and y = 75 - 340 = -265. A ninth entry would start a third row at
        // y = -605, outside the 930-high window.
        const int column = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
        Object* o = S::Node(f.window, "Day_" + std::to_string(days[i].Day));
        S::Rect(o).Size(kSlot).At({(static_cast<float>(column) - 1.5f) * (kSlot.x + kGap),
                                   75.0f - static_cast<float>(row) * (kSlot.y + kGap)});
        S::AddImage(o, "slot", S::kWhite, engine::ui::Image::Type::Sliced);
        o->AddBehaviour<engine::ui::Button>();
        auto* slot = o->AddBehaviour<DailyRewardSlot>();
        slot->TxtDay = Label(o, "TxtDay", "D1", S::kHeading, S::kInk, {260.0f, 70.0f}, {0.0f, 105.0f});
        Object* picture = Icon(o, "MainImage", "lock", {120.0f, 120.0f}, {0.0f, 10.0f});
        slot->MainImage = picture->GetBehaviour<engine::ui::Image>();
        Object* gold = S::Pill(o, "GoldPanel", {250.0f, 70.0f});
        S::Rect(gold).At({0.0f, -100.0f});
        Icon(gold, "Coin", "coin", {54.0f, 54.0f}, {-92.0f, 0.0f});
        slot->TxtGold = Label(gold, "TxtGold", "0", S::kBody, S::kGold, {170.0f, 60.0f}, {26.0f, 0.0f}, true);
        // Takes the same place as the gold pill, so the two must not be active together. It starts
        // hidden, which leaves the amount on show until the slot swaps them.
        Object* claimed = S::Node(o, "ClaimPanel");
        S::Rect(claimed).Size({250.0f, 70.0f}).At({0.0f, -100.0f});
        Label(claimed, "TxtClaimed", i18n::Tr("daily.taken"), S::kBody, S::kGreen, {250.0f, 60.0f},
              {0.0f, 0.0f});
        claimed->SetActive(false);
        slot->GoldPanel = gold;
        slot->ClaimPanel = claimed;
        // The slot gets sprite names for its states, so it can change the one MainImage and needs
        // no picture per state.
        slot->CurrentSprite = "gift";
        slot->LockSprite = "lock";
        slot->ClaimSprite = "tick";
        // Slots are stored in the order of the reward list, so index i in the popup is entry i of
        // DataList.
        popup->Slots.emplace_back(slot);
    }
    Object* close = L::CloseButton(f.window);
    // Closing goes through the popup's own Hide and not straight to the PopupBase, so whatever the
    // popup does on closing is kept. The same button is then given to BindBackTo.
    ui::Bind(close, popup, &PopupDailyReward::Hide);
    ui::BindBackTo(f.popup, close);
    return popup;
}

// Builds the strip with one slot per course up to Constants::MaxLevel. The content's width and the
// slots' places come from the same step, so a change to kStep keeps them in agreement.
PopupMap* ProgressPrefabs::Map(Object* canvas) {
    L::Frame f = L::MakeFrame(canvas, "PopupMap", {1760.0f, 820.0f}, i18n::Tr("map.title"));
    // On a screen made narrow by the interface scale the strip shows fewer courses at a time.
    S::Rect(f.window).narrowToFit = true;
    auto* popup = f.root->AddBehaviour<PopupMap>();
    popup->PopupBase = f.popup;
    engine::ui::ScrollRect* scroll = nullptr;
    Object* content = ScrollView(f.window, "Scroll", {100.0f, 290.0f}, 55.0f, true, &scroll);
    popup->Scroll = scroll;
    // The courses wind along the strip like a trail, left to right; slots a thumb can hit
    // on a phone (the strip holds them with the trail's rise).
    constexpr float kSlot = 210.0f, kStep = 255.0f, kRise = 80.0f;
    const int count = frame::Constants::MaxLevel;
    // Anchored to the viewport's left edge and stretched over its height, so x counts from the
    // start of the trail. The width is one step per course plus 30 at both ends: ten courses would
    // give 2610.
    S::Rect(content)
        .Anchor({0.0f, 0.0f}, {0.0f, 1.0f})
        .Pivot({0.0f, 0.5f})
        .Size({kStep * static_cast<float>(count) + 60.0f, 0.0f});
    // Levels count from 1 while popup->Slots counts from 0, so course n sits at index n - 1.
    for (int level = 1; level <= count; ++level) {
        Object* o = S::Node(content, "LevelSlot_" + std::to_string(level));
        // A sine makes the trail wave: level 1 is at 0, level 2 at about 63, level 3 at about 78
        // and level 5 at about -35. Slots take up at most 210 + 2 * 80 = 370 of the height, well
        // inside the strip's 530.
        const float rise = kRise * std::sin(static_cast<float>(level - 1) * 0.9f);
        S::Rect(o)
            .Anchor({0.0f, 0.5f})
            .Size({kSlot, kSlot})
            .At({30.0f + kStep * (static_cast<float>(level) - 0.5f), rise});
        // A slot is built in its locked look: the lock picture, with the number and the stars
        // hidden. The slot has the pointers and the three sprite names it needs to change that.
        auto* picture = S::AddImage(o, "level_lock", S::kWhite);
        o->AddBehaviour<engine::ui::Button>();
        auto* slot = o->AddBehaviour<LevelSlot>();
        Object* number = S::Node(o, "TxtLevel");
        S::Rect(number).Stretch(14.0f).At({0.0f, 6.0f});
        slot->TxtLevel = S::AddText(number, std::to_string(level), S::kTitle);
        slot->TxtLevel->wrap = false;
        number->SetActive(false);
        // The course's stars under the number, inside the slot so they scale with it.
        ui::UI_Stars* stars = ui::UI_Stars::Create(o, "UI_Stars", 40.0f, 4.0f, 8.0f);
        // Pinned to the slot's bottom edge, 6 up, so the stars keep their place under the number
        // whatever the slot's size.
        S::Rect(&stars->object()).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).At({0.0f, 6.0f});
        stars->object().SetActive(false);
        slot->Stars = stars;
        slot->LevelImage = picture;
        slot->CurrentSprite = "level_current";
        slot->LockSprite = "level_lock";
        slot->PassSprite = "level_pass";
        ui::Bind(o, slot, &LevelSlot::OnClick);
        popup->Slots.emplace_back(slot);
    }
    // The strip's lower edge is at 265 below its centre, which is itself 55 down, so at -320; the
    // hint at -362 falls in the margin under it.
    L::Line(f.window, "TxtHint", i18n::Tr("map.hint"), S::kBody, kMuted, -362.0f, 1200.0f);
    Object* close = L::CloseButton(f.window);
    ui::Bind(close, popup, &PopupMap::Hide);
    ui::BindBackTo(f.popup, close);
    return popup;
}

// Makes the window, the column heads and an empty list. The popup gets the content object and the
// template's name, and with these it can fill in rows later.
PopupLeaderboard* ProgressPrefabs::Leaderboard(Object* canvas) {
    L::Frame f = L::MakeFrame(canvas, "PopupLeaderboard", {1300.0f, 940.0f}, i18n::Tr("times.title"));
    auto* popup = f.root->AddBehaviour<PopupLeaderboard>();
    popup->PopupBase = f.popup;
    popup->LeaderPref = kLeaderRow;
    // Column heads over the list.
    const char* heads[] = {"LEVEL", "TIME", "DEATHS", "STARS"};
    // Runs parallel to `heads`: the first array names the objects and stays the same in every
    // language, this one gives the text shown. Both must keep the order of LeaderColumn.
    const char* headKeys[] = {"common.level", "times.time", "times.deaths", "times.stars"};
    for (int i = 0; i < 4; ++i)
        Label(f.window, std::string("Head_") + heads[i], i18n::Tr(headKeys[i]), S::kSmall + 4.0f, kMuted,
              {260.0f, 50.0f}, {LeaderColumn(i), 222.0f});
    engine::ui::ScrollRect* scroll = nullptr;
    // In the 940-high window the list's top comes out at 310 - 120 = 190. The heads, 50 high and
    // centred on 222, end at 197, just above it.
    Object* content = ScrollView(f.window, "Scroll", {120.0f, 320.0f}, 120.0f, false, &scroll);
    // Hung from the top edge with no height of its own; fitHeight lets the layout grow it
    // downwards with its rows, so the list starts at its first row.
    S::Rect(content).Anchor({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Size({0.0f, 0.0f});
    auto* layout = content->AddBehaviour<engine::ui::VerticalLayout>();
    layout->spacing = 12.0f;
    layout->padding = 12.0f;
    layout->fitHeight = true;
    popup->Content = content;
    // A child of the window and not of the content, so it neither scrolls nor takes a place among
    // the rows.
    Object* empty = S::Node(f.window, "TxtEmpty");
    S::Rect(empty).Size({1000.0f, 80.0f}).At({0.0f, -20.0f});
    S::AddText(empty, i18n::Tr("times.empty"), S::kBody, kMuted, false)->wrap = false;
    popup->EmptyNotice = empty;
    Object* close = L::CloseButton(f.window);
    ui::Bind(close, popup, &PopupLeaderboard::Hide);
    ui::BindBackTo(f.popup, close);
    return popup;
}

namespace {

// A challenge's card: title, description, progress rows (label and value), reward, and the
// three exclusive marks at the bottom.
template <class Slot>
Slot* ChallengeCard(Object* parent, int number, float x, std::initializer_list<const char*> rows,
                    std::vector<engine::ui::Text*>& values) {
    // Builds the parts the three challenge cards share. `rows` gives both the object names and the
    // translation keys, and `values` returns the value texts in the same order; the caller assigns
    // them, since the slot types name those fields differently.
    Object* card = S::Node(parent, "Challenge_" + std::to_string(number));
    S::Rect(card).Size({500.0f, 620.0f}).At({x, 0.0f});
    S::AddImage(card, "slot", S::kWhite, engine::ui::Image::Type::Sliced)->raycastTarget = false;
    auto* slot = card->AddBehaviour<Slot>();
    Label(card, "TxtTitle", i18n::TrFormat("challenges.card_n", {{"number", std::to_string(number)}}),
          S::kHeading, S::kHeader, {460.0f, 70.0f}, {0.0f, 255.0f});
    Object* description = S::Node(card, "TxtDescription");
    S::Rect(description).Size({440.0f, 150.0f}).At({0.0f, 140.0f});
    slot->TxtDescription = S::AddText(description, "", S::kSmall + 4.0f, S::kInk, false);
    // Rows run down from y = 30 in steps of 86, a pill of 72 and a gap of 14. Two rows sit at 30
    // and -56 and end at -92, above the reward line's top at -120. A third would be centred on
    // -142 and cover it.
    float y = 30.0f;
    // The caller passes the same vector for each card, so the texts of the card before have to go
    // first, or values[0] would still be that card's.
    values.clear();
    for (const char* row : rows) {
        Object* line = S::Pill(card, std::string("Row_") + row, {420.0f, 72.0f});
        S::Rect(line).At({0.0f, y});
        auto* label = Label(line, "Label", i18n::Tr(std::string("challenges.row_") + row), S::kSmall + 2.0f,
                            S::kWhite, {200.0f, 60.0f}, {-100.0f, 0.0f});
        label->alignment = engine::ui::TextAnchor::MiddleLeft;
        auto* value = Label(line, "Value", "0", S::kBody, S::kGold, {190.0f, 60.0f}, {100.0f, 0.0f}, true);
        value->alignment = engine::ui::TextAnchor::MiddleRight;
        values.push_back(value);
        y -= 86.0f;
    }
    Object* reward = S::Node(card, "Reward");
    S::Rect(reward).Size({420.0f, 60.0f}).At({0.0f, -150.0f});
    Icon(reward, "Icon", "icon_trophy", {50.0f, 50.0f}, {-150.0f, 0.0f})
        ->GetBehaviour<engine::ui::Image>()
        ->color = S::kOrange;
    Label(reward, "Text", i18n::Tr("challenges.reward_skin"), S::kSmall + 2.0f, S::kOrange, {330.0f, 56.0f},
          {30.0f, 0.0f});
    // Shared by the progress text, the claim button and the claimed mark. They lie on top of one
    // another, so the slot must show at most one at a time.
    constexpr glm::vec2 kBottom{0.0f, -245.0f};
    Object* progress = S::Node(card, "Description");
    S::Rect(progress).Size({420.0f, 100.0f}).At(kBottom);
    Label(progress, "Text", i18n::Tr("challenges.in_progress"), S::kBody, kMuted, {420.0f, 80.0f},
          {0.0f, 0.0f});
    Object* claim = L::IconCaptionButton(card, "OnClickClaim", i18n::Tr("common.claim"), "icon_ad", S::kGreen,
                                         {380.0f, S::kButtonSize.y});
    S::Rect(claim).At(kBottom);
    // OnClickClaim is named on ChallengeSlot, so the derived slot is cast to that base and one
    // binding serves the three card types.
    ui::Bind(claim, static_cast<ChallengeSlot*>(slot), &ChallengeSlot::OnClickClaim);
    ui::MainButton(claim);
    Object* claimed = S::Node(card, "ClaimPanel");
    S::Rect(claimed).Size({420.0f, 100.0f}).At(kBottom);
    Icon(claimed, "Tick", "tick", {80.0f, 80.0f}, {-120.0f, 0.0f});
    Label(claimed, "Text", i18n::Tr("challenges.claimed"), S::kBody, S::kGreen, {260.0f, 80.0f},
          {50.0f, 0.0f});
    slot->Description = progress;
    slot->ButtonClaim = claim;
    slot->ClaimPanel = claimed;
    // Hidden at build, because the card does not know yet which of the three applies.
    progress->SetActive(false);
    claim->SetActive(false);
    claimed->SetActive(false);
    return slot;
}

}  // namespace

// Builds two panels over the same area of the window: the cards, and a notice with a lock for when
// a requirement is not met. Both start hidden, and the popup picks one through PanelContent and
// PanelRequire.
PopupChallenges* ProgressPrefabs::Challenges(Object* canvas) {
    L::Frame f = L::MakeFrame(canvas, "PopupChallenges", {1700.0f, 900.0f}, i18n::Tr("challenges.title"));
    auto* popup = f.root->AddBehaviour<PopupChallenges>();
    popup->PopupBase = f.popup;
    Object* content = S::Node(f.window, "PanelContent");
    S::Rect(content).Stretch().Size({0.0f, -150.0f}).At({0.0f, -65.0f});
    std::vector<engine::ui::Text*> values;
    // Cards are 500 wide and 560 apart, which leaves 60 between them and makes 1620 in the
    // 1700-wide window.
    auto* one = ChallengeCard<ChallengeOneSlot>(content, 1, -560.0f, {"TIME", "LEVELS"}, values);
    // The indices follow the row names passed above, TIME then LEVELS. They must be read before
    // the next ChallengeCard call clears the vector.
    one->TxtTimer = values[0];
    one->TxtLevel = values[1];
    // NOTE: the right of an assignment is read first: the card is built on a line of its own.
    auto* two = ChallengeCard<ChallengeTwoSlot>(content, 2, 0.0f, {"CHESTS"}, values);
    two->TxtChest = values[0];
    auto* three = ChallengeCard<ChallengeThreeSlot>(content, 3, 560.0f, {"LEVELS"}, values);
    three->TxtLevel = values[0];
    Object* require = S::Node(f.window, "PanelRequire");
    S::Rect(require).Stretch().Size({0.0f, -150.0f}).At({0.0f, -65.0f});
    Icon(require, "Lock", "lock", {200.0f, 200.0f}, {0.0f, 90.0f});
    Object* text = S::Node(require, "TxtRequire");
    S::Rect(text).Size({1400.0f, 100.0f}).At({0.0f, -100.0f});
    popup->TxtRequire = S::AddText(text, "", S::kHeading, S::kInk, false);
    popup->TxtRequire->wrap = false;
    content->SetActive(false);
    require->SetActive(false);
    popup->PanelContent = content;
    popup->PanelRequire = require;
    Object* close = L::CloseButton(f.window);
    ui::Bind(close, popup, &PopupChallenges::Hide);
    ui::BindBackTo(f.popup, close);
    return popup;
}

// Registers a function that builds one row when a row is asked for, so nothing is created here.
// The name is the one Leaderboard puts in LeaderPref; both use kLeaderRow and must go on doing so.
void ProgressPrefabs::RegisterTemplates() {
    engine::scene::Templates::Register(kLeaderRow, [] {
        Object* row = engine::scene::World::Get().CreateObject(kLeaderRow);
        // The row is made straight from the world and not by S::Node, so it needs its
        // RectTransform added by hand before anything is laid out on it.
        row->AddBehaviour<engine::ui::RectTransform>()->Size({1060.0f, 96.0f});
        S::AddImage(row, "round", S::kPaper, engine::ui::Image::Type::Sliced)->raycastTarget = false;
        auto* slot = row->AddBehaviour<LeaderSlot>();
        slot->TxtLevel =
            Label(row, "TxtLevel", "1", S::kHeading, S::kBlue, {260.0f, 80.0f}, {LeaderColumn(0), 0.0f});
        slot->TxtBestTime = Label(row, "TxtBestTime", "00:00", S::kHeading, S::kInk, {260.0f, 80.0f},
                                  {LeaderColumn(1), 0.0f});
        slot->TxtNumberDie =
            Label(row, "TxtNumberDie", "0", S::kHeading, S::kRed, {260.0f, 80.0f}, {LeaderColumn(2), 0.0f});
        ui::UI_Stars* stars = ui::UI_Stars::Create(row, "UI_Stars", 62.0f, 6.0f);
        S::Rect(&stars->object()).At({LeaderColumn(3), 0.0f});
        slot->Stars = stars;
        return row;
    });
}

}  // namespace game::progression
