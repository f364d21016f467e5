#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace {

std::variant<app::Options, std::string> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "zarn");
    return app::ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(OptionsTest, ParsesTheContractOptions) {
    auto r = Parse({"--headless", "--seconds", "2.5", "--window", "2400x1080", "--data-dir=/tmp/x", "--seed", "9",
                    "--controls", "mobile", "--dev-reset", "--dev-level", "12"});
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
}

TEST(OptionsTest, BadOptionsNameTheProblem) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "soon"}, "--seconds needs a number"},
        {{"--window", "12"}, "--window needs WIDTHxHEIGHT"},
        {{"--controls", "wheel"}, "--controls takes keyboard, mobile or bluestack"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--dev-level", "-3"}, "--dev-level needs a course number"},
    };
    for (const auto& [args, expected] : cases) {
        auto r = Parse(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << args[0];
        EXPECT_NE(std::get<std::string>(r).find(expected), std::string::npos) << std::get<std::string>(r);
    }
}

}  // namespace
