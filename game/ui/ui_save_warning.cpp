#include "game/ui/ui_save_warning.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/prefs/store.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "services/ads/ad_overlay.h"

namespace game::ui {

void UI_SaveWarning::Start() {
    if (Panel) Panel->SetActive(false);
    Refresh();
}

void UI_SaveWarning::Update() {
    // A full-screen ad (the win's interstitial comes right after the failed write) hides the
    // line: its seconds count only while it can be read.
    if (_left > 0.0f && !Covered())
        _left -= static_cast<float>(engine::core::Clock::Get().UnscaledDeltaTime());
    Refresh();
}

bool UI_SaveWarning::Covered() const {
    for (const auto* overlay : object().world().FindObjectsOfType<services::ads::AdOverlay>())
        if (overlay->visible()) return true;
    return false;
}

void UI_SaveWarning::Refresh() {
    if (!engine::prefs::Store::Exists()) return;
    const engine::prefs::Store& store = engine::prefs::Store::Get();
    if (store.failureSpells() > ToldSpells) {
        ToldSpells = store.failureSpells();
        _left = kShowSeconds;
        engine::core::Log("[UI_SaveWarning] - progress cannot be saved right now: " + store.writeProblem());
    }
    // A store that could not be opened for writing fails every write too (its message box
    // told why, once a run).
    const bool failing = store.writesFailing() || (!store.persistent() && !store.saveProblem().empty());
    const bool show = _left > 0.0f || (StayWhileFailing && failing);
    if (show == _shown) return;
    _shown = show;
    if (Panel) Panel->SetActive(show);
}

}  // namespace game::ui
