#pragma once
#include <string>
#include <string_view>

namespace game::frame {

// Text forms of times and gold amounts.
class StringUtils {
  public:
    // The integer pattern of gold amounts: grouped thousands, no decimals.
    static constexpr std::string_view Currency = "#,##0";

    // "MM:SS" of the minutes within the hour and the seconds within the minute; whole hours
    // are dropped (3725 gives "02:05"). A negative duration reads as "00:00".
    static std::string ConvertSecondTo_M_S(int second);

    // An amount in the Currency pattern: 1500 gives "1,500".
    static std::string FormatCurrency(long long amount);
};

}  // namespace game::frame
