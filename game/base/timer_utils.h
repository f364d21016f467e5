#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game::frame {

// Detects the start of a new calendar day against a date kept in the preferences store.
class TimerUtils {
  public:
    using Date = std::chrono::year_month_day;
    using Today = std::function<Date()>;

    // Calls nextDayCallback(key) when no readable date is stored under `key`, or when today
    // (local time) is later than the stored date; then stores today. At most once a day, and
    // a clock set back gives no call until it passes the stored date again.
    static void DailyGift(std::string_view key,
                          const std::function<void(const std::string&)>& nextDayCallback);

    // The source of today's date: the device's local calendar date unless replaced (tests).
    // An empty function restores the device clock.
    static void SetToday(Today today);
    static Date GetToday();

    // The stored form: ISO 8601 "YYYY-MM-DD", the same on every device language and region.
    static std::string FormatDate(Date date);
    static std::optional<Date> ParseDate(std::string_view text);

  private:
    static inline Today today_;
};

}  // namespace game::frame
