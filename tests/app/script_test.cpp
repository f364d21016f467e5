/*
 * Feeds script text to app::ParseScript under the made-up file name s.txt and checks the commands
 * or the error that comes back. Line numbers are followed closely, since errors point the script's
 * writer to a line: comments, blank lines and each kind of line end have to count. ErrorOf reduces
 * a result to its error text for the failure cases, and the last test goes through LoadScript for
 * a file that does not exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script.h"

namespace {

// An empty result means the text parsed, so a script accepted by mistake fails the comparisons
// below instead of throwing.
std::string ErrorOf(std::string_view text) {
    auto r = app::ParseScript(text, "s.txt");
    return std::holds_alternative<std::string>(r) ? std::get<std::string>(r) : std::string();
}

TEST(ScriptTest, ParsesCommandsSkippingCommentsAndBlankLines) {
    auto r = app::ParseScript(
        "# intro\n\nwait 1.5  # settle\ntap PopupWin/OnClickNext\nkey Left Shift down\nscreenshot "
        "a.png\nquit\n",
        "s.txt");
    ASSERT_TRUE(std::holds_alternative<app::Script>(r)) << std::get<std::string>(r);
    const auto& s = std::get<app::Script>(r);
    ASSERT_EQ(s.lines.size(), 5u);
    EXPECT_EQ(s.lines[0].line, 3);
    EXPECT_EQ(s.lines[1].args[0], "PopupWin/OnClickNext");
    // A key name may hold spaces: "Left Shift down" is split into three arguments, with the
    // direction last.
    EXPECT_EQ(s.lines[2].args.size(), 3u);
    EXPECT_TRUE(s.needsGl);
}

TEST(ScriptTest, AByteOrderMarkAndOtherLineEndsReadAsMeant) {
    for (const char* text : {"\xEF\xBB\xBFwait 1\ntap OnClickPlay\n", "wait 1\r\ntap OnClickPlay\r\n",
                             "wait 1\rtap OnClickPlay\r", "\xEF\xBB\xBFwait 1\r\ntap OnClickPlay"}) {
        SCOPED_TRACE(text);
        auto r = app::ParseScript(text, "s.txt");
        ASSERT_TRUE(std::holds_alternative<app::Script>(r)) << std::get<std::string>(r);
        const auto& s = std::get<app::Script>(r);
        ASSERT_EQ(s.lines.size(), 2u);
        EXPECT_EQ(s.lines[0].command, "wait");
        EXPECT_EQ(s.lines[1].line, 2);
        EXPECT_EQ(s.lines[1].args, std::vector<std::string>{"OnClickPlay"});
    }
    // Line numbers in errors count CR-ended lines too.
    EXPECT_EQ(ErrorOf("wait 1\rfly\r").rfind("s.txt:2: unknown command 'fly'", 0), 0u);
}

TEST(ScriptTest, ErrorsNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\nfly away\n", "s.txt:2: unknown command 'fly'"},
        {"wait\n", "s.txt:1: wrong number of arguments; usage: wait SECONDS"},
        {"\n\nwait -1\n", "s.txt:3: '-1' is not a number of seconds"},
        {"key W sideways\n", "s.txt:1: the last word must be down or up"},
        {"key NoSuchKey down\n", "s.txt:1: unknown key 'NoSuchKey'"},
        {"stick middle 0 0\n", "s.txt:1: the stick is left or right"},
        {"stick left 2 0\n", "s.txt:1: '2' is not a number from -1 to 1"},
        {"expect weather sunny\n", "s.txt:1: unknown expectation 'weather'"},
        {"quit now\n", "s.txt:1: wrong number of arguments"},
        {"fault flood\n", "s.txt:1: unknown fault 'flood'"},
        {"fault exit-on-write=0\n", "s.txt:1: exit-on-write needs a whole number above 0, not '0'"},
        {"fault none,full-disk\n", "s.txt:1: one fault at a time"},
    };
    for (const auto& [text, expected] : cases) {
        const std::string error = ErrorOf(text);
        // Searching back from position 0 matches only at the start, so a row may leave out the
        // tail of a message, as "quit now" does with the usage.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << "got: " << error;
    }
}

TEST(ScriptTest, UnreadableFileIsAnError) {
    auto r = app::LoadScript("/nonexistent/script.txt");
    ASSERT_TRUE(std::holds_alternative<std::string>(r));
    EXPECT_EQ(std::get<std::string>(r), "cannot read script /nonexistent/script.txt: no such file");
}

}  // namespace
