/*
 * Runs app::ParseOptions on made-up command lines and looks at which side of the returned variant
 * comes back: filled Options or an error text. Parse builds the argument array, so a test lists
 * only what follows the program name. The two success tests read single fields back out of the
 * Options, and the last one walks a table of bad command lines and searches each error for the
 * expected wording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace {

// Takes the vector by value because it puts the program name in front: {"--fly"} reaches the
// parser as two arguments with the option at index 1. No null pointer follows the last argument,
// so the parser has to stop at the count it is given.
std::variant<app::Options, std::string> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "zarn");
    return app::ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(OptionsTest, ParsesTheContractOptions) {
    // Mixes both spellings of a value on purpose: "--data-dir=/tmp/x" is one argument, "--seed",
    // "9" are two.
    auto r =
        Parse({"--headless", "--seconds", "2.5", "--window", "2400x1080", "--data-dir=/tmp/x", "--seed", "9",
               "--controls", "mobile", "--dev-reset", "--dev-level", "12", "--today", "2026-02-28"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(r)) << std::get<std::string>(r);
    const auto& o = std::get<app::Options>(r);
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.width, 2400);
    EXPECT_EQ(o.height, 1080);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.controls, "mobile");
    EXPECT_TRUE(o.devReset);
    EXPECT_EQ(o.devLevel, 12);
    EXPECT_EQ(o.today, "2026-02-28");
}

TEST(OptionsTest, ParsesTheAdAndAnalyticsOptions) {
    auto r = Parse({"--ads-off", "--ad-fill-rate", "0.5", "--ad-latency=3", "--ad-fail", "display",
                    "--remote-config", "https://example.invalid/config.json"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(r)) << std::get<std::string>(r);
    const auto& o = std::get<app::Options>(r);
    EXPECT_TRUE(o.adsOff);
    EXPECT_DOUBLE_EQ(*o.adFillRate, 0.5);
    EXPECT_DOUBLE_EQ(*o.adLatency, 3.0);
    EXPECT_EQ(o.adFail, "display");
    EXPECT_EQ(o.remoteConfig, "https://example.invalid/config.json");
    auto review = Parse({"--review-fail", "launch"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(review));
    EXPECT_EQ(std::get<app::Options>(review).reviewFail, "launch");
}

TEST(OptionsTest, BadOptionsNameTheProblem) {
    // The signed years "-001-01-01" and "+201-01-01" are ten characters long with dashes in the
    // usual places, so a check of length and dashes alone would let them through. 2026-02-30 has
    // the right shape but names no real day.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "soon"}, "--seconds needs a number"},
        {{"--window", "12"}, "--window needs WIDTHxHEIGHT"},
        {{"--controls", "wheel"}, "--controls takes keyboard, mobile or bluestack"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--dev-level", "-3"}, "--dev-level needs a course number"},
        {{"--ad-fill-rate", "1.5"}, "--ad-fill-rate needs a number from 0 to 1"},
        {{"--ad-latency", "-1"}, "--ad-latency needs a number of seconds"},
        {{"--ad-fail", "all"}, "--ad-fail takes load or display"},
        {{"--review-fail", "always"}, "--review-fail takes request or launch"},
        {{"--today", "2026-02-30"}, "--today needs a calendar date YYYY-MM-DD"},
        {{"--today", "tomorrow"}, "--today needs a calendar date YYYY-MM-DD"},
        {{"--today", "-001-01-01"}, "--today needs a calendar date YYYY-MM-DD"},
        {{"--today", "+201-01-01"}, "--today needs a calendar date YYYY-MM-DD"},
        {{"--today", "10000-01-01"}, "--today needs a calendar date YYYY-MM-DD"},
        {{"--remote-config="}, "--remote-config needs a file or an http(s) URL"},
    };
    for (const auto& [args, expected] : cases) {
        auto r = Parse(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << args[0];
        // Searches for the wording anywhere in the error, so the parser may put more text around
        // it.
        EXPECT_NE(std::get<std::string>(r).find(expected), std::string::npos) << std::get<std::string>(r);
    }
}

}  // namespace
