/*
 * Shows a run's elapsed time and its lead on a ghost by raising two signals and copying the
 * answers into labels. Create builds the pill hidden, Start shows it if the stored switch is on,
 * and Update refreshes it until Stop. The last answers are kept in fields, so a label is rewritten
 * only when its answer changes.
 */
#include "game/ui/ui_run_clock.h"

#include <cmath>
#include <cstdio>

#include "engine/prefs/store.h"
#include "engine/scene/object.h"
#include "engine/ui/clear_of.h"
#include "engine/ui/rect_transform.h"
#include "game/base/string_utils.h"
#include "game/ui/ui_style.h"

namespace game::ui {

bool UI_RunClock::IsOn() {
    return engine::prefs::Store::Get().GetInt(kSwitchKey) == 1;
}

void UI_RunClock::SetOn(bool on) {
    engine::prefs::Store::Get().SetInt(kSwitchKey, on ? 1 : 0);
}

// The switch is read here and not again, so SetOn affects clocks that start later, not one already
// running.
void UI_RunClock::Start() {
    if (Panel) Panel->SetActive(IsOn());
    Refresh();
}

void UI_RunClock::Update() {
    if (!_stopped) Refresh();
}

void UI_RunClock::Stop() {
    if (_stopped) return;
    // One last reading before the flag goes up catches the finishing time; a second call returns
    // early and leaves it standing.
    Refresh();
    _stopped = true;
}

// Texts change only when what they show does: a new second or a new split.
void UI_RunClock::Refresh() {
    int seconds = 0;
    AskSeconds.Raise(seconds);
    // The kept value starts at -1, so even a first answer of 0 differs and gets written.
    if (seconds != _seconds) {
        _seconds = seconds;
        if (engine::ui::Text* t = TxtTime.Get()) t->text = frame::StringUtils::ConvertSecondTo_M_S(seconds);
    }
    std::optional<float> lead;
    AskLead.Raise(lead);
    // Nothing to do when both are empty or both hold the same lead. A first lead of 0.0 still
    // passes, because its presence differs from the kept flag.
    if (lead.has_value() == _hasLead && (!lead || *lead == _lead)) return;
    _hasLead = lead.has_value();
    _lead = lead.value_or(0.0f);
    engine::ui::Text* t = TxtLead.Get();
    if (!t) return;
    t->object().SetActive(_hasLead);
    if (!_hasLead) return;
    char text[32];
    // The sign is written separately, hence the absolute value: -2.34 shows as "-2.3" in green, 0
    // as "+0.0" in red.
    std::snprintf(text, sizeof text, "%s%.1f", _lead < 0.0f ? "-" : "+", std::fabs(_lead));
    t->text = text;
    t->color = _lead < 0.0f ? glm::vec4(0.42f, 0.93f, 0.42f, 1.0f) : glm::vec4(1.0f, 0.45f, 0.40f, 1.0f);
}

UI_RunClock* UI_RunClock::Create(engine::scene::Object* hud) {
    using S = UiStyle;
    engine::scene::Object* root = S::Node(hud, "UI_RunClock");
    S::Rect(root).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size({360.0f, 72.0f}).At({0.0f, -126.0f});
    auto* clock = root->AddBehaviour<UI_RunClock>();
    // Under the course number wherever that goes.
    if (engine::scene::Transform* level = hud->transform().Find("Level")) {
        auto* clear = root->AddBehaviour<engine::ui::ClearOf>();
        clear->others.emplace_back(level->object().GetBehaviour<engine::ui::RectTransform>());
        clear->gap = 8.0f;
    }
    engine::scene::Object* pill = S::Pill(root, "Panel", {360.0f, 72.0f});
    clock->Panel = pill;
    engine::scene::Object* time = S::Node(pill, "TxtTime");
    S::Rect(time).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({190.0f, 64.0f}).At({16.0f, 0.0f});
    clock->TxtTime = S::AddText(time, "00:00", S::kHud);
    clock->TxtTime->wrap = false;
    engine::scene::Object* lead = S::Node(pill, "TxtLead");
    S::Rect(lead).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Size({150.0f, 64.0f}).At({-14.0f, 0.0f});
    clock->TxtLead = S::AddText(lead, "", S::kHud);
    clock->TxtLead->wrap = false;
    // Matches the initial state without a lead, which Refresh would otherwise skip as unchanged.
    lead->SetActive(false);
    pill->SetActive(false);
    return clock;
}

}  // namespace game::ui
