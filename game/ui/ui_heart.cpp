/*
 * Keeps the life count within the icon row and lights that many icons from the front of the list.
 */
#include "game/ui/ui_heart.h"

#include <algorithm>

namespace game::ui {

void UI_Heart::Awake() {
    MonoBase::Awake();
    _totalHeart = static_cast<int>(HeartList.size());
}

void UI_Heart::UpdateHeart(int damage) {
    const int count = static_cast<int>(HeartList.size());
    // With ten icons, a refill at 7 reaches 17 and is cut to 10.
    _totalHeart = std::clamp(_totalHeart + damage, 0, count);
    for (const auto& heart : HeartList)
        if (heart) heart->SetActive(false);
    for (int i = 0; i < _totalHeart; ++i)
        if (const auto& heart = HeartList[static_cast<std::size_t>(i)]) heart->SetActive(true);
}

}  // namespace game::ui
