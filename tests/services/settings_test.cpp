/*
 * Checks how the ad and analytics settings are loaded from JSON files. Each test writes a file
 * into its own temporary folder, loads it, and compares the resulting struct with the written
 * values or with a default-built one. The captured log is the second half of each check: a good
 * file must leave it empty, and a bad one must add exactly one line.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

#include "engine/core/log.h"
#include "services/ads/ad_settings.h"
#include "services/analytics/analytics_settings.h"
#include "tests/support/engine_fixture.h"

namespace {

// Redirects the engine log into a vector for the length of one test. The sink captures this
// fixture, so TearDown has to restore the previous sink before the fixture is destroyed.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = engine::core::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override { engine::core::SetLogSink(std::move(previous_)); }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto path = dir.path() / name;
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a loader opens the path. Writing the same name again replaces the old
        // content.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    testing_support::TempDir dir;
    std::vector<std::string> log;

  private:
    engine::core::LogSink previous_;
};

TEST_F(SettingsTest, AGoodAdsFileIsReadWithoutALogLine) {
    // The length matters: this 86-character key is accepted, while the 15-character one in the bad
    // cases below is refused.
    const std::string key(86, 'k');
    const auto file =
        Write("ads.json", R"({"sdk_key":")" + key + R"(","interstitial_unit":"i1","rewarded_unit":"r1",
        "banner_unit":"b1","is_off":true,"fill_rate":0.25,"load_latency_seconds":4,"fail_displays":true})");
    const services::ads::AdSettings s = services::ads::LoadAdSettings(file);
    EXPECT_EQ(s.sdkKey, key);
    EXPECT_EQ(s.interstitialUnit, "i1");
    EXPECT_EQ(s.rewardedUnit, "r1");
    EXPECT_EQ(s.bannerUnit, "b1");
    EXPECT_TRUE(s.isOff);
    EXPECT_DOUBLE_EQ(s.fillRate, 0.25);
    EXPECT_DOUBLE_EQ(s.loadLatencySeconds, 4.0);
    EXPECT_TRUE(s.failDisplays);
    // The file does not mention this switch, so it shows that an absent key keeps its default
    // without a log line.
    EXPECT_FALSE(s.failLoads);
    EXPECT_TRUE(log.empty());
}

TEST_F(SettingsTest, TheSecondNetworkAndTheAppOpenAdsAreReadFromTheSameFile) {
    const auto file = Write("ads.json", R"({"backfill_is_off":true,"backfill_inter_unit":"h",
        "backfill_inter_medium_unit":"m","backfill_inter_allprice_unit":"a","backfill_rewarded_unit":"rh",
        "backfill_rewarded_medium_unit":"rm","backfill_rewarded_allprice_unit":"ra","test_devices":["EMULATOR"],
        "app_open_unit":"o","app_open_is_off":true,"app_open_capping_seconds":90,"inter_open_is_off":true,
        "inter_open_capping_seconds":0,"mobile_ads_latency_seconds":3,"mobile_ads_fill_rates":{"h":0.5}})");
    const services::ads::AdSettings s = services::ads::LoadAdSettings(file);
    EXPECT_TRUE(s.backfillIsOff);
    // Joining the three units lets one comparison catch a missing value as well as two fields
    // swapped: h, m and a must give "hma" in that order.
    EXPECT_EQ(s.backfillInterUnit + s.backfillInterMediumUnit + s.backfillInterAllPriceUnit, "hma");
    EXPECT_EQ(s.backfillRewardedUnit + s.backfillRewardedMediumUnit + s.backfillRewardedAllPriceUnit,
              "rhrmra");
    EXPECT_EQ(s.testDevices, std::vector<std::string>{"EMULATOR"});
    EXPECT_EQ(s.appOpenUnit, "o");
    EXPECT_TRUE(s.appOpenIsOff);
    EXPECT_EQ(s.appOpenCappingSeconds, 90);
    EXPECT_TRUE(s.interOpenIsOff);
    // Zero is a valid capping time and must not be taken for a missing or bad value.
    EXPECT_EQ(s.interOpenCappingSeconds, 0);
    EXPECT_DOUBLE_EQ(s.mobileAdsLatencySeconds, 3.0);
    EXPECT_DOUBLE_EQ(s.MobileAdsFillRate("h"), 0.5);
    // The file gives a rate for "h" only, so its map is merged over the built-in rates instead of
    // replacing them. A unit found in neither gets 1.0, as the next check shows.
    EXPECT_DOUBLE_EQ(s.MobileAdsFillRate("zarn-bf-inter-medium"), 0.6);  // a default kept
    EXPECT_DOUBLE_EQ(s.MobileAdsFillRate("unnamed"), 1.0);
    EXPECT_TRUE(log.empty());
}

TEST_F(SettingsTest, BadAdsFilesGiveTheDefaultsAndOneLineThatNeverShowsTheKey) {
    const services::ads::AdSettings defaults;
    // Each pair is a case name and the file text. The names "missing", "unreadable" and "fifo"
    // also steer the loop below, so renaming one changes what is tested. 1e999 is valid JSON
    // syntax but lies beyond the range of a double, and the last text is well-formed JSON refused
    // only for its size.
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""},
        {"unreadable", ""},
        {"not JSON", "{ is_off: yes"},
        {"not an object", "[1, 2]"},
        {"wrong type", R"({"sdk_key":"very-secret-key","is_off":"yes"})"},
        {"out of range", R"({"sdk_key":"very-secret-key","fill_rate":1.5})"},
        {"not finite", R"({"load_latency_seconds":1e999})"},
        {"bad key", R"({"sdk_key":"very-secret-key"})"},
        {"unknown key", R"({"is_of":true})"},
        {"capping not whole", R"({"app_open_capping_seconds":2.5})"},
        {"test devices not texts", R"({"test_devices":["EMULATOR",7]})"},
        {"fill rate out of range", R"({"mobile_ads_fill_rates":{"zarn-bf-inter-high":2}})"},
        {"nested deep", std::string(200000, '[')},
        {"fifo", ""},
        {"too large", "{\"fill_rate\":0.5," + std::string(100000, ' ') + "}"},
    };
    for (const auto& [name, text] : cases) {
        // The log is emptied for each case, so the count of one below belongs to this case alone.
        log.clear();
        // Nothing is ever created under this name, which is what the "missing" case relies on.
        std::filesystem::path file = dir.path() / "none.json";
        if (std::string(name) == "unreadable") {
            file = dir.path() / "folder.json";  // a folder where the file should be
            std::filesystem::create_directories(file);
        } else if (std::string(name) == "fifo") {
            file = dir.path() / "fifo.json";  // would block a reader that opens it
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        } else if (std::string(name) != "missing") {
            file = Write("ads.json", text);
        }
        const services::ads::AdSettings s = services::ads::LoadAdSettings(file);
        // One bad value rejects the whole file. These checks compare with a default-built struct,
        // so changing a default does not break them.
        EXPECT_EQ(s.sdkKey, defaults.sdkKey) << name;
        EXPECT_EQ(s.isOff, defaults.isOff) << name;
        EXPECT_EQ(s.fillRate, defaults.fillRate) << name;
        EXPECT_EQ(s.interstitialUnit, defaults.interstitialUnit) << name;
        EXPECT_EQ(s.appOpenCappingSeconds, defaults.appOpenCappingSeconds) << name;
        EXPECT_EQ(s.testDevices, defaults.testDevices) << name;
        // This has to be an ASSERT, because the next lines index log[0].
        ASSERT_EQ(log.size(), 1u) << name;
        EXPECT_NE(log[0].find("using the default ad settings"), std::string::npos) << log[0];
        // The check bites in the cases that put the key in the file: a message quoting the
        // offending text or value would leak it into the log.
        EXPECT_EQ(log[0].find("very-secret-key"), std::string::npos) << log[0];
    }
}

TEST_F(SettingsTest, AnalyticsFileNamesTheRemoteConfigurationAndFallsBackOnBadValues) {
    auto s = services::analytics::LoadAnalyticsSettings(Write(
        "analytics.json", R"({"attribution_key":"dev","remote_config":"https://example.invalid/c.json"})"));
    EXPECT_EQ(s.attributionKey, "dev");
    EXPECT_EQ(s.remoteConfig.source, "https://example.invalid/c.json");
    EXPECT_TRUE(log.empty());
    const std::string deep = std::string(200000, '{');
    // The cases mix values of the wrong type or range with text that is not a settings object.
    // "null" parses as JSON and still has to be refused, and a throttle of 0 is out of range here
    // although a capping of 0 is fine for ads.
    for (const char* bad : {R"({"remote_config":""})", R"({"remote_config":7})", R"({"attribution_key":[]})",
                            R"({"remote_config_throttle_seconds":0})", "null", deep.c_str()}) {
        log.clear();
        s = services::analytics::LoadAnalyticsSettings(Write("analytics.json", bad));
        // Taking the expected source from a fresh struct keeps the test valid when the default
        // changes.
        EXPECT_EQ(s.remoteConfig.source, services::remote_config::RemoteConfigSettings{}.source) << bad;
        EXPECT_EQ(s.attributionKey, "") << bad;
        EXPECT_EQ(log.size(), 1u) << bad;
    }
}

}  // namespace
