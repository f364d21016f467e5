/*
 * Checks the course file format in both directions: ParseCourse and LoadCourseFile turn text into
 * a CourseDef or a list of errors, and WriteCourse turns a CourseDef back into text. Small courses
 * written here cover the error messages and rarely used fields, while the files in ZARN_COURSE_DIR
 * are loaded and written back as they ship. The material list is also held against the block
 * catalog, and a named pipe stands in for a file that must not be opened like an ordinary one.
 */
#include <gtest/gtest.h>

#include "content/courses/materials.h"
#include "game/art/block_catalog.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "content/courses/course_file.h"
#include "tests/support/engine_fixture.h"

#include <sys/stat.h>

namespace {

using content::courses::CourseDef;
using content::courses::CourseErrors;
using content::courses::ParseCourse;

// The second argument is the label that errors begin with, the third the name the course must
// carry. Returns an empty string when the text parses, which matches no expected message.
std::string FirstError(const std::string& text) {
    auto r = ParseCourse(text, "Level_9.json", "Level_9");
    if (auto* e = std::get_if<CourseErrors>(&r)) return e->messages.front();
    return "";
}

// Joins n copies with commas and no trailing one, so Repeat("a", 3) gives "a,a,a" and the result
// fits between the brackets of a JSON array.
std::string Repeat(const std::string& item, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? "," : "") + item;
    return out;
}

// Course files laid out by hand rather than by the writer.
const std::set<std::string> kHandLaid = {"Level_ElderDragon"};

const char* kMinimal = R"({"name":"Level_9","start":[0.5,0,0.5],"finish":{"at":[0,0,8]},
  "blocks":[{"at":[-2,-1,-2],"size":[5,1,12],"material":"grass"}]})";

TEST(CourseFileTest, MinimalCourseReadsAndWritesBack) {
    auto r = ParseCourse(kMinimal, "Level_9.json", "Level_9");
    ASSERT_TRUE(std::holds_alternative<CourseDef>(r)) << std::get<CourseErrors>(r).messages.front();
    const CourseDef& c = std::get<CourseDef>(r);
    ASSERT_EQ(c.blocks.size(), 1u);
    EXPECT_EQ(c.blocks[0].size, glm::vec3(5, 1, 12));
    // The text has no theme field; a missing theme reads as an empty string and is not an error.
    EXPECT_EQ(c.theme, "");
    // Sets a theme before writing, since a writer that dropped the field would go unnoticed with
    // an empty one.
    CourseDef themed = c;
    themed.theme = "frost";
    auto again = ParseCourse(content::courses::WriteCourse(themed), "again", "Level_9");
    ASSERT_TRUE(std::holds_alternative<CourseDef>(again));
    EXPECT_EQ(std::get<CourseDef>(again).theme, "frost");
    EXPECT_EQ(std::get<CourseDef>(again).blocks[0].at, c.blocks[0].at);
    EXPECT_EQ(std::get<CourseDef>(again).finish->at, c.finish->at);
}

TEST(CourseFileTest, BadFilesNameTheFieldAndTheReason) {
    // Each row is meant to break one rule, because only the first message is compared. Rows about
    // other fields start the player at height 5, clear of the blocks near the origin, so the
    // complaint about starting inside a block does not come first. The big numbers fail at
    // different stages: 1e400 does not fit a double and spoils the whole text, while 1e30 is a
    // valid number that is refused as a coordinate. Likewise 2147483647 is a whole number but out
    // of range for a coin amount.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name":"Level_9","start":[0,5,0],"finish":{"at":[0,0,0]},"colour":1})",
         "Level_9.json: colour: unknown field"},
        {R"({"name":"Level_9","start":[0,5,0],"finish":{"at":[0,0,0]},"blocks":[{"at":[0,0,0],"size":"big"}]})",
         "Level_9.json: blocks[0].size: expected three numbers [x, y, z]"},
        {R"({"name":"Level_9","start":[0,5,0],"finish":{"at":[0,0,0]},"coins":[{"at":[0,0,0],"amount":2.5}]})",
         "Level_9.json: coins[0].amount: expected a whole number"},
        {R"({"name":"Level_9","start":[0,5,0]})",
         "Level_9.json: finish: missing: a parkour course needs a finish"},
        {R"({"name":"Level_9","start":[0.5,0,0.5],"finish":{"at":[0,0,0]},"blocks":[{"at":[0,0,0],"size":[1,1,1]}]})",
         "Level_9.json: start: the player would start inside blocks[0]"},
        {R"({"name":"Level_9","start":[0,5,0],"finish":{"at":[0,0,0]},"blocks":[{"at":[0,0,0],"material":"cheese"}]})",
         "Level_9.json: blocks[0].material: unknown material 'cheese'"},
        {R"({"name":"Level_3","start":[0,5,0],"finish":{"at":[0,0,0]}})",
         "Level_9.json: name: is 'Level_3' but the file is for 'Level_9'"},
        {R"({"name":"Level_9",)", "Level_9.json: (file): not valid course text"},
        {R"({"name":"Level_9","theme":"jungle","start":[0,5,0],"finish":{"at":[0,0,0]}})",
         "Level_9.json: theme: unknown theme 'jungle'"},
        // Hostile or mistaken files are refused by the check, before the game builds anything.
        {R"({"name":"Level_9","start":[0,5,0],"finish":{"at":[0,0,0]},"coins":[{"at":[0,0,1e400]}]})",
         "Level_9.json: (file): not valid course text"},
        {R"({"name":"Level_9","start":[0,5,0],"finish":{"at":[0,0,0]},"blocks":[{"at":[0,0,0],"size":[3000,1,3000]}]})",
         "Level_9.json: blocks[0].size: too large"},
        {R"({"name":"Level_9","start":[0,5,0],"finish":{"at":[1e30,0,0]}})",
         "Level_9.json: finish.at: expected three numbers [x, y, z] between"},
        {R"({"name":"Level_9","start":[0,5,0],"finish":{"at":[0,0,0]},"coins":[{"at":[0,0,0],"amount":2147483647}]})",
         "Level_9.json: coins[0].amount: must be between 0 and 10000"},
        {R"({"name":"Level_9","start":[0,5,0],"finish":{"at":[0,0,0]},"startYaw":1e300})",
         "Level_9.json: startYaw: expected a number between"},
        {R"({"name":"Level_9","start":[0,5,0],"finish":{"at":[0,0,0]},"skins":[{"at":[0,0,0],"currentLevel":18446744073709551615,"skinId":1}]})",
         "Level_9.json: skins[0].currentLevel: expected a whole number"},
        {R"({"name":"Level_9","start":[0,5,0],"fight":{"tnt":[],"safeZoneAt":[0,0,0],"reach":9}})",
         "Level_9.json: fight.reach: must be above 0 and at most 3"},
        {R"({"name":"Level_9","start":[0,5,0],"fight":{"tnt":[],"safeZoneAt":[0,0,0],"enemies":[{"at":[0,0,0],"wake":-1}]}})",
         "Level_9.json: fight.enemies[0].wake: must be 0 to 60"},
        {std::string(100000, '['), "Level_9.json: (file): not valid course text: nested deeper"},
        {R"({"name":"Level_9","start":[0,5,0],"finish":{"at":[0,0,0]},"checkpoints":[)" +
             Repeat(R"({"at":[0,0,0]})", 100) + "]}",
         "Level_9.json: checkpoints: 100 of them, at most 64"},
        {R"({"name":"Level_9","start":[0,5,0],"finish":{"at":[0,0,0]},"blocks":[)" +
             Repeat(R"({"at":[0,-9,0]})", 30000) + "]}",
         "Level_9.json: blocks: has 30000 elements, at most 20000"},
    };
    // The message has to begin with the expected text; what follows, such as the exact limits
    // after "between", is free to change. A failing row does not stop the rows after it.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(FirstError(text).rfind(expected, 0), 0u) << FirstError(text);
}

// Every course file of the game loads; a bad one fails here (and in the build's course check).
TEST(CourseFileTest, EveryShippedCourseLoads) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZARN_COURSE_DIR)) {
        if (entry.path().extension() != ".json") continue;
        auto r = content::courses::LoadCourseFile(entry.path());
        // Records the failure and carries on, so one run reports the first problem of every bad
        // file.
        if (auto* e = std::get_if<CourseErrors>(&r)) ADD_FAILURE() << e->messages.front();
        ++count;
    }
    // Without this, a folder holding no course files would pass with nothing checked.
    EXPECT_GT(count, 0);
}

// Every shipped course file reads and writes back byte for byte, so a field the reader knows
// but the writer drops (or writes differently) shows here. Files laid out by hand keep their
// own layout: for those the written text must read back to the same course, written the same.
TEST(CourseFileTest, EveryShippedCourseWritesBackUnchanged) {
    int sameBytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZARN_COURSE_DIR)) {
        if (entry.path().extension() != ".json") continue;
        auto r = content::courses::LoadCourseFile(entry.path());
        // Has to stop the test here: std::get below would throw on a file that did not load.
        ASSERT_TRUE(std::holds_alternative<CourseDef>(r)) << std::get<CourseErrors>(r).messages.front();
        // Binary mode keeps line ends as they are on disk, which the byte comparison depends on.
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being read as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string written = content::courses::WriteCourse(std::get<CourseDef>(r));
        // The file name without its extension is both the key into kHandLaid and the name
        // ParseCourse expects inside the course, so Level_43.json must hold Level_43.
        const std::string name = entry.path().stem().string();
        if (kHandLaid.count(name)) {
            auto again = ParseCourse(written, name, name);
            ASSERT_TRUE(std::holds_alternative<CourseDef>(again)) << name;
            // Compares the second writing with the first rather than with the file, so the
            // hand-made spacing does not matter.
            EXPECT_EQ(content::courses::WriteCourse(std::get<CourseDef>(again)), written) << name;
            continue;
        }
        EXPECT_EQ(written, text) << name;
        ++sameBytes;
    }
    // Counts only files compared byte for byte; if every file were listed as laid out by hand, the
    // strict comparison would never run.
    EXPECT_GT(sameBytes, 0);
}

// The fields no writer-laid shipped file holds yet (a wait on the route, creatures, a boss)
// write back byte for byte too.
TEST(CourseFileTest, FieldsNoShippedFileHoldsWriteBackUnchanged) {
    // This is the writer's exact output, so spacing, field order, number forms such as 90.0 and
    // the final line end all matter. Reformatting the text breaks the test even though the course
    // stays the same.
    const std::string text = R"({
  "name": "Level_9",
  "sky": "Night",
  "start": [0.5,0.0,0.5],
  "startYaw": 90.0,
  "finish": {"at":[0.0,0.0,8.0],"yaw":0.0},
  "route": [
    {"to":[0.5,0.0,4.0],"wait":1.5}
  ],
  "creatures": [
    {"at":[3.0,0.0,3.0],"kind":1,"animation":"Run","yaw":45.0}
  ],
  "boss": {"fires":[{"at":[1.0,0.0,1.0]}],"waters":[{"at":[2.0,0.0,1.0]}],"egg":[0.0,1.0,9.0],"cage":[0.0,1.5,9.0],"dragon":[0.0,4.0,12.0]}
}
)";
    auto r = ParseCourse(text, "Level_9.json", "Level_9");
    ASSERT_TRUE(std::holds_alternative<CourseDef>(r)) << std::get<CourseErrors>(r).messages.front();
    EXPECT_EQ(content::courses::WriteCourse(std::get<CourseDef>(r)), text);
}

// A course's material is drawn with the atlas block of the same index and name.
TEST(CourseFileTest, MaterialsNameTheBlockAtlasInItsOrder) {
    const auto& blocks = game::art::Blocks();
    // Stops on a length mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(content::courses::kMaterials.size(), blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::string name(blocks[i].name);
        // Material names carry no spaces, so they are removed from a copy of the catalog name:
        // "red sand" would be compared as "redsand". Upper and lower case must already agree.
        std::erase(name, ' ');
        EXPECT_EQ(content::courses::kMaterials[i], name) << "material " << i;
    }
}

}  // namespace

namespace {

// A FIFO where a course file should be is refused at once, never waited on.
TEST(CourseFileTest, ASpecialFileIsRefusedWithoutBlocking) {
    testing_support::TempDir dir;
    const auto fifo = dir.path() / "Level_9.json";
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here, so a loader that opened it that way before checking its type would hang the test.
    // Mode 0600 lets the owner read it, so the refusal has to come from the file type and not from
    // permissions.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto r = content::courses::LoadCourseFile(fifo);
    ASSERT_TRUE(std::holds_alternative<CourseErrors>(r));
    EXPECT_NE(std::get<CourseErrors>(r).messages.front().find("not a regular file"), std::string::npos);
}

}  // namespace
