/*
 * Turns a duration into clock text and hands gold amounts to the localization's number formatter.
 */
#include "game/base/string_utils.h"
#include "game/i18n/localization.h"

#include <cstdio>

namespace game::frame {

std::string StringUtils::ConvertSecondTo_M_S(int second) {
    if (second < 0) second = 0;
    const int minutes = second / 60 % 60;
    const int seconds = second % 60;
    // Both fields stay within 0 to 59, so five characters and the terminator fit.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

std::string StringUtils::FormatCurrency(long long amount) {
    return i18n::Localization::Number(amount);
}

}  // namespace game::frame
