#include "game/base/timer_utils.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/prefs/store.h"

namespace game::frame {

namespace {

TimerUtils::Date LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

// Digits only: no sign, so "-001" is no year, as "10000" is none (the form has four digits).
bool ReadNumber(std::string_view text, int& out) {
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

void TimerUtils::SetToday(Today today) {
    today_ = std::move(today);
}

TimerUtils::Date TimerUtils::GetToday() {
    return today_ ? today_() : LocalToday();
}

std::string TimerUtils::FormatDate(Date date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<TimerUtils::Date> TimerUtils::ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int y = 0, m = 0, d = 0;
    if (!ReadNumber(text.substr(0, 4), y) || !ReadNumber(text.substr(5, 2), m) ||
        !ReadNumber(text.substr(8, 2), d))
        return std::nullopt;
    if (m < 1 || d < 1) return std::nullopt;
    const Date date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                    std::chrono::day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

void TimerUtils::DailyGift(std::string_view key,
                           const std::function<void(const std::string&)>& nextDayCallback) {
    auto& prefs = engine::prefs::Store::Get();
    const Date today = GetToday();
    // A date that no longer reads back (another form, damage) counts as none stored.
    const std::optional<Date> stored = ParseDate(prefs.GetString(key));
    if (stored && today <= *stored) return;
    // The day's change (the calendar's advance) and the date it was seen on stand or fall
    // together: a kill between them would advance the calendar again at the next start.
    engine::prefs::Store::Batch newDay(prefs);
    if (nextDayCallback) nextDayCallback(std::string(key));
    prefs.SetString(key, FormatDate(today));
}

}  // namespace game::frame
