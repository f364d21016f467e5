/*
 * Checks that the JSON helpers turn bad input into an empty result and a short reason instead of
 * an exception. Text is tested against limits on size and nesting, files against their kind and
 * size, and quoted text for length and printable characters. The failing calls report through a
 * string the caller passes in.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sys/stat.h>

#include "engine/core/json_input.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::core::JsonLimits;

TEST(JsonInputTest, HostileTextIsRefusedWithAReasonNeverAThrowOrACrash) {
    // The second case closes its brackets properly, so depth alone must refuse it; 1e400 is well
    // formed but beyond a double.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(200000, '['), "nested deeper than 64"},
        {R"({"a":)" + std::string(100, '[') + std::string(100, ']') + "}", "nested deeper than 64"},
        {R"({"a":1e400})", "number overflow"},
        {R"({"a":1,})", "syntax error"},
        {std::string(2 << 20, ' '), "larger than"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(engine::core::ParseJson(text, JsonLimits{}, &error).has_value()) << reason;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        // The bound holds even for the 2 MiB input, so a message cannot grow with the text it
        // complains about.
        EXPECT_LE(error.size(), 203u);
    }
    std::string error;
    // Brackets inside a string are not nesting: the object and its array make exactly the two
    // levels allowed.
    const auto ok =
        engine::core::ParseOrderedJson(R"({"b":"[[[[","a":[1,2]})", {.maxBytes = 64, .maxDepth = 2}, &error);
    ASSERT_TRUE(ok.has_value()) << error;
    EXPECT_EQ(ok->begin().key(), "b") << "member order is kept";
}

TEST(JsonInputTest, OnlyRegularFilesWithinTheLimitAreRead) {
    testing_support::TempDir dir;
    std::string error;
    const auto file = dir.path() / "a.json";
    // The temporary stream closes at the end of this statement, so all 7 bytes are on disk before
    // the read.
    std::ofstream(file) << "{\"a\":1}";
    EXPECT_EQ(engine::core::ReadTextFile(file, 100, &error), std::optional<std::string>("{\"a\":1}"));
    EXPECT_FALSE(engine::core::ReadTextFile(file, 3, &error));
    EXPECT_NE(error.find("larger than 3 bytes"), std::string::npos);
    EXPECT_FALSE(engine::core::ReadTextFile(dir.path(), 100, &error));
    EXPECT_EQ(error, "not a regular file");
    const auto fifo = dir.path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer comes, so checking the kind after
    // opening could hang the test.
    EXPECT_FALSE(engine::core::ReadTextFile(fifo, 100, &error));  // returns at once: never opened
    EXPECT_EQ(error, "not a regular file");
    EXPECT_FALSE(engine::core::ReadTextFile(dir.path() / "absent", 100, &error));
}

TEST(JsonInputTest, QuotesAreShortAndPrintable) {
    EXPECT_EQ(engine::core::Quote(std::string(10 << 20, 'x'), 5), "xxxxx...");
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \xff escape.
    EXPECT_EQ(engine::core::Quote("a\x01\xff"
                                  "b"),
              "a??b");
}

}  // namespace
