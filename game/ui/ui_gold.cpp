#include "game/ui/ui_gold.h"
#include "game/i18n/localization.h"

#include <algorithm>
#include <limits>
#include <string>

namespace game::ui {

void UI_Gold::Awake() {
    MonoBase::Awake();
    UpdateGold(0);
}

void UI_Gold::UpdateGold(int gold) {
    // Saturates: no amount, however a course was made, may wrap the run's gold negative.
    const long long sum = static_cast<long long>(_totalGoldClaim) + gold;
    _totalGoldClaim = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    if (engine::ui::Text* t = TxtGold.Get()) t->text = i18n::Localization::Number(_totalGoldClaim);
}

}  // namespace game::ui
