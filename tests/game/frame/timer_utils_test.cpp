/*
 * Checks the once-a-day gift, the stored form of its date, and the text made from seconds and gold
 * amounts. The gift tests replace the source of today's date and move it by hand; between calls
 * DailyGift relies on the date it left in the preferences, so the order of the days in a test
 * matters.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/base/constants.h"
#include "game/base/string_utils.h"
#include "game/base/timer_utils.h"
#include "tests/game/frame/frame_fixture.h"

namespace {

using namespace std::chrono;
using game::frame::StringUtils;
using game::frame::TimerUtils;

class DailyGiftTest : public testing_support::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The function reads the member at each call, so a test changes the day just by assigning
        // to today.
        TimerUtils::SetToday([this] { return today; });
    }
    // Runs DailyGift once and says whether it called back (with the right key).
    bool Gift() {
        int calls = 0;
        TimerUtils::DailyGift(key, [&](const std::string& k) {
            EXPECT_EQ(k, key);
            ++calls;
        });
        // Catches a gift given twice in one go, which the returned bool alone would hide.
        EXPECT_LE(calls, 1);
        return calls == 1;
    }

    std::string key{game::frame::Constants::DailyRewardKey};
    year_month_day today{2026y, December, 30d};
};

TEST_F(DailyGiftTest, CallsBackOncePerNewCalendarDay) {
    EXPECT_TRUE(Gift());   // fresh install
    EXPECT_FALSE(Gift());  // same day
    today = 2026y / December / 31d;
    EXPECT_TRUE(Gift());
    EXPECT_FALSE(Gift());
    today = 2027y / January / 3d;  // three days away: one call, not three
    EXPECT_TRUE(Gift());
    EXPECT_FALSE(Gift());
    EXPECT_EQ(prefs().GetString(key), "2027-01-03");
}

TEST_F(DailyGiftTest, AClockSetBackWaitsUntilItPassesTheStoredDate) {
    EXPECT_TRUE(Gift());
    today = 2026y / December / 20d;
    // The stored date stays 30 December. The 20th is before it and the 30th equals it, so neither
    // gives a gift; the 31st is the first later day.
    EXPECT_FALSE(Gift());
    today = 2026y / December / 30d;
    EXPECT_FALSE(Gift());
    today = 2026y / December / 31d;
    EXPECT_TRUE(Gift());
}

TEST_F(DailyGiftTest, AnUnreadableStoredDateCountsAsAbsent) {
    // Besides other formats, the rows hold dates that look right but do not exist, such as 30
    // February and month 13, and one whose month lacks its leading zero.
    for (const char* stored :
         {"Tuesday, 22 December 2026", "2026-02-30", "2026-13-01", "2026-1-05", "", "9999999999"}) {
        prefs().SetString(key, stored);
        EXPECT_TRUE(Gift()) << stored;
        // The unreadable text is replaced by today's date, so the gift is not given again the same
        // day.
        EXPECT_EQ(prefs().GetString(key), "2026-12-30");
    }
    prefs().SetInt(key, 20261230);  // another kind of entry reads as no date too
    EXPECT_TRUE(Gift());
}

TEST(TimerUtils, TheStoredTextReadsBackOnTheDevice) {
    // Clears the replaced date source, so that the device's own date is read.
    TimerUtils::SetToday({});
    const auto today = TimerUtils::GetToday();
    ASSERT_TRUE(today.ok());
    EXPECT_EQ(TimerUtils::ParseDate(TimerUtils::FormatDate(today)), today);
    EXPECT_EQ(TimerUtils::FormatDate(2027y / March / 4d), "2027-03-04");
}

TEST(StringUtils, MinutesAndSecondsOfTheHour) {
    // Whole hours are dropped: 3725 s is 1 h 2 min 5 s and gives 02:05, and 2147483647 s leaves
    // 847 s past the hour, which is 14:07. Negative input gives 00:00.
    const std::vector<std::pair<int, const char*>> table = {
        {0, "00:00"},    {59, "00:59"},   {60, "01:00"}, {61, "01:01"},        {3599, "59:59"},
        {3600, "00:00"}, {3725, "02:05"}, {-5, "00:00"}, {INT32_MAX, "14:07"},
    };
    for (const auto& [seconds, text] : table)
        EXPECT_EQ(StringUtils::ConvertSecondTo_M_S(seconds), text) << seconds;
}

TEST(StringUtils, GoldAmountsGroupThousands) {
    EXPECT_EQ(StringUtils::Currency, "#,##0");
    // The last row has no positive counterpart in 64 bits, so a formatter that simply negates the
    // amount would overflow on it.
    const std::vector<std::pair<long long, const char*>> table = {
        {0, "0"},
        {999, "999"},
        {1500, "1,500"},
        {40500, "40,500"},
        {1000000, "1,000,000"},
        {-2500, "-2,500"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [amount, text] : table) EXPECT_EQ(StringUtils::FormatCurrency(amount), text) << amount;
}

}  // namespace
