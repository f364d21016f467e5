/*
 * Compares the language tables with English, with the keys the sources name and with the letters
 * the font can draw, then checks how the language in use shapes numbers, dates and texts. Table
 * turns a language's entries into a map, which the first two tests walk key by key. The language
 * in use is shared state that outlives a test, so the tests that switch it go back to "en" at
 * their end.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/render/font.h"
#include "game/i18n/localization.h"
#include "game/i18n/text_format.h"

namespace {

using game::i18n::Localization;
namespace fs = std::filesystem;

std::map<std::string, std::string> Table(const std::string& code) {
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : Localization::Entries(code)) out[k] = v;
    return out;
}

// The search restarts one character after the last match, so overlapping matches count too: "aa"
// is found twice in "aaa". The colour tags searched for here cannot overlap.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Every language has every English key and no other, with the same placeholders and the
// same colour markup, and no text is empty.
TEST(StringTable, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
    const auto english = Table("en");
    // Without this floor an empty English table would let the loops below pass without comparing
    // anything.
    ASSERT_GT(english.size(), 50u);
    for (const std::string& code : Localization::Codes()) {
        SCOPED_TRACE(code);
        const auto table = Table(code);
        for (const auto& [key, text] : english) {
            auto it = table.find(key);
            // This must be an ASSERT: the next lines read through `it`, which is not allowed at
            // end().
            ASSERT_NE(it, table.end()) << key;
            EXPECT_FALSE(it->second.empty()) << key;
            // Both lists are sorted before they are compared, so a translation may place its
            // placeholders in another order.
            auto a = game::i18n::PlaceholderNames(text), b = game::i18n::PlaceholderNames(it->second);
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << key;
            EXPECT_EQ(Count(text, "<color="), Count(it->second, "<color=")) << key;
            EXPECT_EQ(Count(text, "</color>"), Count(it->second, "</color>")) << key;
        }
        // The loop above finds missing keys; this one goes the other way, and together they make
        // the two key sets equal.
        for (const auto& [key, text] : table) EXPECT_TRUE(english.count(key)) << "extra key " << key;
        EXPECT_NE(Localization::Describe(code).name, code);
    }
}

// Every key is used by the code: written whole between quotes, or (a family such as the
// challenges' rows) as a prefix ending in '_' or '.' that the code completes.
TEST(StringTable, NoKeyIsUnused) {
    std::string sources;
    for (const char* dir : {"game", "content/scenes", "content/courses", "app", "services"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZARN_SOURCE_DIR) / dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            sources += std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
    }
    for (const auto& [key, text] : Table("en")) {
        // The quotes belong to the search, so a key that is part of a longer literal does not
        // count as used.
        const bool whole = sources.find('"' + key + '"') != std::string::npos;
        bool family = false;
        // The prefixes are tried from the shortest: "common.level_n" looks for "common." and then
        // "common.level_", each with its closing quote right after the separator.
        for (std::size_t at = 0; at < key.size() && !family; ++at)
            if (key[at] == '_' || key[at] == '.')
                family = sources.find('"' + key.substr(0, at + 1) + '"') != std::string::npos;
        EXPECT_TRUE(whole || family) << "unused key " << key;
    }
}

// A letter the font lacks fails the bake that the build runs.
TEST(StringTable, ALetterOutsideTheFontFailsTheBake) {
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("zarn_fontbake_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path good = dir / "good.json", bad = dir / "bad.json";
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the bake reads them.
    std::ofstream(good) << R"({"language": {"name": "Test"}, "strings": {"a": "Ünïcödé Ѐ ą"}})";
    std::ofstream(bad) << R"({"language": {"name": "Test"}, "strings": {"a": "\u6f22\u5b57"}})";
    const std::string bake =
        std::string(ZARN_FONTBAKE) + " " + engine::render::Font::DefaultTtfPath() + " " + dir.string() + " ";
    // The good file has to pass first; otherwise a bake that cannot run at all would look like the
    // refusal expected below.
    EXPECT_EQ(std::system((bake + good.string() + " 2>/dev/null").c_str()), 0);
    EXPECT_NE(std::system((bake + bad.string() + " 2>/dev/null").c_str()), 0);
    fs::remove_all(dir);
}

TEST(StringTable, NumbersAndDatesFollowTheLanguage) {
    struct Case {
        const char* code;
        const char* thousand;
        const char* date;
    };
    // 4 January tells day-first from month-first, as 01/04 and 04/01 differ. French and Russian
    // group thousands with a no-break space.
    const Case cases[] = {{"en", "1,000", "01/04/2027"},      {"de", "1.000", "04.01.2027"},
                          {"es", "1.000", "04/01/2027"},      {"pt-BR", "1.000", "04/01/2027"},
                          {"fr", "1\u00a0000", "04/01/2027"}, {"ru", "1\u00a0000", "04.01.2027"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Localization::Use(c.code));
        EXPECT_EQ(Localization::Number(1000), c.thousand) << c.code;
        EXPECT_EQ(Localization::Date(2027, 1, 4), c.date) << c.code;
    }
    Localization::Use("en");
    EXPECT_EQ(Localization::Number(-1234567), "-1,234,567");
    EXPECT_EQ(Localization::Number(999), "999");
    EXPECT_EQ(Localization::Time(9, 5), "09:05");
}

TEST(StringTable, TheSystemsLanguagesPickATable) {
    struct Case {
        std::vector<std::string> preferred;
        const char* picked;
    };
    // Preferences are tried in order: "ja-JP" has no table, so "de-AT" decides and gives "de".
    // With no match, or an empty list, English is picked.
    const Case cases[] = {{{"es-ES"}, "es"},      {{"pt_BR.UTF-8"}, "pt-BR"},
                          {{"pt-PT"}, "pt-BR"},   {{"ja-JP", "de-AT"}, "de"},
                          {{"C"}, "en"},          {{}, "en"},
                          {{"fr"}, "fr"},         {{"ru-RU"}, "ru"},
                          {{"zz", "en-GB"}, "en"}};
    for (const Case& c : cases) EXPECT_EQ(Localization::Pick(c.preferred), c.picked);
    EXPECT_FALSE(Localization::Use("xx"));
}

TEST(StringTable, PlaceholdersFillAndUnknownOnesStay) {
    // A placeholder without a value and a brace that is never closed both come out as written.
    EXPECT_EQ(game::i18n::FillPlaceholders("LEVEL {level} {x} {", {{"level", "5"}}), "LEVEL 5 {x} {");
    Localization::Use("de");
    EXPECT_EQ(game::i18n::TrFormat("common.level_n", {{"level", "7"}}), "LEVEL 7");
    EXPECT_EQ(game::i18n::Tr("settings.title"), "EINSTELLUNGEN");
    Localization::Use("en");
    EXPECT_EQ(game::i18n::Tr("no.such.key"), "no.such.key");
}

}  // namespace
