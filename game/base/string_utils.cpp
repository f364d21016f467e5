#include "game/base/string_utils.h"

#include <cstdio>

namespace game::frame {

std::string StringUtils::ConvertSecondTo_M_S(int second) {
    if (second < 0) second = 0;
    const int minutes = second / 60 % 60;
    const int seconds = second % 60;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

std::string StringUtils::FormatCurrency(long long amount) {
    // Built from the magnitude as unsigned, so the most negative value needs no special case.
    unsigned long long magnitude =
        amount < 0 ? 0ULL - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (amount < 0) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace game::frame
