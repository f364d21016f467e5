/*
 * Turns course text into a CourseDef and back through one set of constexpr row tables, so reading
 * and writing share the same field names and order. Parsing runs in stages: the JSON text is
 * parsed under size and depth limits, the rows then read the fields and judge single values, and
 * Check finally compares fields with one another. Problems gather in one CourseErrors, and a
 * single message is enough to get the errors back instead of the course. The small tables must
 * stand above those that nest them, ending in kCourseRows, which ParseCourse and WriteCourse both
 * use.
 */
#include "content/courses/course_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/courses/course_themes.h"
#include "content/courses/field_rows.h"
#include "content/courses/materials.h"
#include "engine/core/json_input.h"

namespace content::courses {

namespace {

using namespace field_rows;

// What a course may hold. Far above any course we make, and low enough that a hostile or
// mistaken file cannot exhaust memory or time when the game builds it, nor overflow the
// run's gold.
constexpr std::size_t kMaxBlocks = 20000;  // static, rotating, turntable and moving blocks together
constexpr float kMaxSide = 64.0f;          // one block's side
constexpr float kMaxCells = 4096.0f;       // one block's unit cells
constexpr std::size_t kMaxCheckpoints = 64;
constexpr std::size_t kMaxCoins = 2000;
constexpr std::size_t kMaxChests = 64;
constexpr int kMaxAmount = 10000;           // one coin's, chest's or enemy's gold
constexpr float kMaxEnemySpeed = 20.0f;     // blocks per second
constexpr float kMaxFightSeconds = 60.0f;   // an enemy's wake-up and attack time
constexpr float kMaxReach = 3.0f;           // blocks
// A separate limit is needed because the per-item limits alone allow far more: 2000 coins of 10000
// each would already make 20000000.
constexpr std::int64_t kMaxGold = 1000000;  // all of a course's gold
constexpr int kMaxPar = 3600;               // seconds
// 8 shifted left by 20 is 8388608 bytes. LoadCourseFile applies it while reading the file and
// ParseCourse again to the text, so text that did not come from a file is bounded too.
constexpr std::size_t kMaxFileBytes = std::size_t{8} << 20;

// Shared by the enemy and creature rows, so both accept the same kinds. The bound follows
// kEnemyKinds but the message spells the kinds out, so a new kind needs both changed.
void CheckKind(Fields& f, int kind) {
    if (kind < 0 || kind >= kEnemyKinds) f.Fail("kind", "expected 0 (brute) or 1 (crawler)");
}

// These spellings are part of the file format: existing course files use them for a block's axis
// and the course's sky.
constexpr std::array<const char*, 3> kAxisNames = {"X", "Y", "Z"};
constexpr std::array<const char*, 3> kSkyNames = {"Sunrise", "Night", "Lava"};

// Also inlined into the rotating, turntable and moving tables, so the size and material checks
// here hold for all four sorts of block, and a field added here appears in each of them.
constexpr std::array kBlockRows = {
    Item<Block, &Block::at, kRequired>("at"),
    Item<Block, &Block::size>(
        "size",
        [](Fields& f, const Block& b) {
            const glm::vec3 s = b.size;
            if (s.x <= 0 || s.y <= 0 || s.z <= 0) f.Fail("size", "every side must be above 0");
            // The sides and the volume are limited separately. A 64 x 64 x 1 floor has exactly
            // 4096 cells and passes, while 64 x 64 x 2 has 8192 and fails although no side is too
            // long.
            if (s.x > kMaxSide || s.y > kMaxSide || s.z > kMaxSide || s.x * s.y * s.z > kMaxCells)
                f.Fail("size", "too large: at most 64 blocks a side and 4096 unit cells");
        }),
    Item<Block, &Block::material>("material",
                                  [](Fields& f, const Block& b) {
                                      if (!IsMaterial(b.material))
                                          f.Fail("material", "unknown material '" + b.material + "'");
                                  }),
};
constexpr std::array kRotatingRows = {
    Inline<RotatingBlock, &RotatingBlock::block, kBlockRows>(),
    Choice<RotatingBlock, &RotatingBlock::axis, kAxisNames>("axis"),
    Item<RotatingBlock, &RotatingBlock::speed>("speed"),
};
constexpr std::array kTurntableRows = {
    Inline<Turntable, &Turntable::block, kBlockRows>(),
    Item<Turntable, &Turntable::speed>("speed"),
    Item<Turntable, &Turntable::randomStart, kOmitDefault>("randomStart"),
};
constexpr std::array kMovingRows = {
    Inline<MovingBlock, &MovingBlock::block, kBlockRows>(),
    Item<MovingBlock, &MovingBlock::to, kRequired>("to"),
    Item<MovingBlock, &MovingBlock::seconds>("seconds",
                                             [](Fields& f, const MovingBlock& m) {
                                                 if (m.seconds <= 0) f.Fail("seconds", "must be above 0");
                                             }),
};
constexpr std::array kDeathAreaRows = {
    Item<DeathArea, &DeathArea::at, kRequired>("at"),
    Item<DeathArea, &DeathArea::size>("size"),
};
// The order of rows matters: `point` takes its default from `at`, so `at` has to be read first. A
// marker at (4, 2, 0) with no point gives (4, 2.05, 0). The writer puts the point out in every
// case, so after a save, moving `at` by hand no longer moves the point.
constexpr std::array kCheckpointRows = {
    Item<Checkpoint, &Checkpoint::at, kRequired>("at"),
    // Reborn just above the marker unless the file says where.
    FieldRow<Checkpoint>{
        "point",
        [](Fields& f, const char* n, Checkpoint& k) { k.point = f.Vec3(n, k.at + glm::vec3(0, 0.05f, 0)); },
        [](Json& j, const char* n, const Checkpoint& k) { j[n] = Vec(k.point); }},
    Item<Checkpoint, &Checkpoint::yaw, kOmitDefault>("yaw"),
};
// The amount has no check in this table. Check tests it later, where the coin's index is known and
// can be named in the message; chests work the same way.
constexpr std::array kCoinRows = {
    Item<Coin, &Coin::at, kRequired>("at"),
    Item<Coin, &Coin::amount>("amount"),
};
constexpr std::array kChestRows = {
    Item<Chest, &Chest::at, kRequired>("at"),
    Item<Chest, &Chest::amount>("amount"),
    Item<Chest, &Chest::yaw, kOmitDefault>("yaw"),
};
constexpr std::array kFinishRows = {
    Item<Finish, &Finish::at, kRequired>("at"),
    Item<Finish, &Finish::yaw>("yaw"),
};
constexpr std::array kSkinRows = {
    Item<SkinPickup, &SkinPickup::at, kRequired>("at"),
    Item<SkinPickup, &SkinPickup::currentLevel, kRequired>("currentLevel"),
    Item<SkinPickup, &SkinPickup::skinId, kRequired>("skinId"),
};
constexpr std::array kTutorialRows = {
    Item<TutorialTrigger, &TutorialTrigger::at, kRequired>("at"),
    Item<TutorialTrigger, &TutorialTrigger::size>("size"),
    Item<TutorialTrigger, &TutorialTrigger::id, kRequired>("id"),
};
constexpr std::array kMessageRows = {
    Item<Message, &Message::at, kRequired>("at"),
    Item<Message, &Message::text, kRequired>("text"),
    Item<Message, &Message::size>("size"),
};
// `near` must stay below `to` and `waitForMoving`, because its reader uses both values.
constexpr std::array kRouteRows = {
    Item<RouteStep, &RouteStep::to, kRequired>("to"),
    Item<RouteStep, &RouteStep::jump, kOmitDefault>("jump"),
    Item<RouteStep, &RouteStep::sprint, kOmitDefault>("sprint"),
    Item<RouteStep, &RouteStep::takeoff, kOmitDefault>("takeoff"),
    Item<RouteStep, &RouteStep::wait, kOmitDefault>("wait"),
    Item<RouteStep, &RouteStep::waitForMoving, kOmitDefault>("waitForMoving"),
    // Where to stand while waiting: only a step that waits for a moving block has one.
    FieldRow<RouteStep>{"near",
                        [](Fields& f, const char* n, RouteStep& r) {
                            // A negative waitForMoving means the step waits for no moving block,
                            // and `near` is then left alone. Otherwise it falls back to the step's
                            // own target.
                            if (r.waitForMoving >= 0) r.near = f.Vec3(n, r.to, true);
                        },
                        [](Json& j, const char* n, const RouteStep& r) {
                            // Same condition as the reader, so `near` is written just where it
                            // would be read back.
                            if (r.waitForMoving >= 0) j[n] = Vec(r.near);
                        }},
};
constexpr std::array kEnemyRows = {
    Item<Enemy, &Enemy::at, kRequired>("at"),
    Item<Enemy, &Enemy::kind>("kind", [](Fields& f, const Enemy& e) { CheckKind(f, e.kind); }),
    Item<Enemy, &Enemy::gold>("gold",
                              [](Fields& f, const Enemy& e) {
                                  // Both ends are allowed, so an enemy may carry no gold. This
                                  // message is built from kMaxAmount and follows it, unlike the
                                  // speed, wake, attack time and reach messages, whose numbers are
                                  // typed in and must be changed along with their constants.
                                  if (e.gold < 0 || e.gold > kMaxAmount)
                                      f.Fail("gold", "must be 0 to " + std::to_string(kMaxAmount));
                              }),
    Item<Enemy, &Enemy::speed, kRounded>("speed",
                                         [](Fields& f, const Enemy& e) {
                                             if (e.speed <= 0.0f || e.speed > kMaxEnemySpeed)
                                                 f.Fail("speed", "must be above 0 and at most 20");
                                         }),
    Item<Enemy, &Enemy::wake, kRounded>("wake",
                                        [](Fields& f, const Enemy& e) {
                                            // Zero is accepted here, unlike for speed, attack time
                                            // and reach, which must be above 0.
                                            if (e.wake < 0.0f || e.wake > kMaxFightSeconds)
                                                f.Fail("wake", "must be 0 to 60");
                                        }),
};
constexpr std::array kFightRows = {
    Points<Fight, &Fight::tnt>("tnt"),
    Item<Fight, &Fight::safeZoneAt, kRequired>("safeZoneAt"),
    Item<Fight, &Fight::safeZoneSize>("safeZoneSize"),
    Item<Fight, &Fight::attackTime, kRounded>("attackTime",
                                              [](Fields& f, const Fight& k) {
                                                  if (k.attackTime <= 0.0f || k.attackTime > kMaxFightSeconds)
                                                      f.Fail("attackTime", "must be above 0 and at most 60");
                                              }),
    Item<Fight, &Fight::reach, kRounded>("reach",
                                         [](Fields& f, const Fight& k) {
                                             if (k.reach <= 0.0f || k.reach > kMaxReach)
                                                 f.Fail("reach", "must be above 0 and at most 3");
                                         }),
    List<Fight, &Fight::enemies, kEnemyRows>("enemies"),
};
constexpr std::array kCreatureRows = {
    Item<Creature, &Creature::at, kRequired>("at"),
    Item<Creature, &Creature::kind>("kind", [](Fields& f, const Creature& k) { CheckKind(f, k.kind); }),
    Item<Creature, &Creature::animation>("animation",
                                         [](Fields& f, const Creature& k) {
                                             // The comparison is exact, capitals included: "Idle"
                                             // passes and "idle" is refused.
                                             if (k.animation != "Idle" && k.animation != "Run" &&
                                                 k.animation != "Attack" && k.animation != "Die")
                                                 f.Fail("animation", "expected Idle, Run, Attack or Die");
                                         }),
    Item<Creature, &Creature::yaw, kOmitDefault>("yaw"),
};
// `egg` must be read before `cage`, whose default is the egg's position. Fires and waters are
// separate lists here; Check later requires them to be equally long.
constexpr std::array kBossRows = {
    Points<Boss, &Boss::fires>("fires"),
    Points<Boss, &Boss::waters>("waters"),
    Item<Boss, &Boss::egg, kRequired>("egg"),
    // The cage stands on the egg unless the file places it.
    FieldRow<Boss>{"cage", [](Fields& f, const char* n, Boss& b) { b.cage = f.Vec3(n, b.egg); },
                   [](Json& j, const char* n, const Boss& b) { j[n] = Vec(b.cage); }},
    Item<Boss, &Boss::dragon, kRequired>("dragon"),
};
// The course in the order its file lays it out.
constexpr std::array kCourseRows = {
    Item<CourseDef, &CourseDef::name, kRequired>("name"),
    Item<CourseDef, &CourseDef::title, kOmitDefault>("title"),
    Choice<CourseDef, &CourseDef::sky, kSkyNames>("sky"),
    Item<CourseDef, &CourseDef::theme, kOmitDefault>("theme",
                                                     [](Fields& f, const CourseDef& c) {
                                                         if (!c.theme.empty() && !IsTheme(c.theme))
                                                             f.Fail("theme",
                                                                    "unknown theme '" + c.theme + "'");
                                                     }),
    Item<CourseDef, &CourseDef::start, kRequired>("start"),
    Item<CourseDef, &CourseDef::startYaw, kOmitDefault>("startYaw"),
    Object<CourseDef, &CourseDef::finish, kFinishRows>("finish"),
    Item<CourseDef, &CourseDef::par, kOmitDefault>("par"),
    List<CourseDef, &CourseDef::blocks, kBlockRows, kOmitDefault>("blocks"),
    List<CourseDef, &CourseDef::rotating, kRotatingRows, kOmitDefault>("rotating"),
    List<CourseDef, &CourseDef::turntables, kTurntableRows, kOmitDefault>("turntables"),
    List<CourseDef, &CourseDef::moving, kMovingRows, kOmitDefault>("moving"),
    List<CourseDef, &CourseDef::deathAreas, kDeathAreaRows, kOmitDefault>("deathAreas"),
    List<CourseDef, &CourseDef::checkpoints, kCheckpointRows, kOmitDefault>("checkpoints"),
    List<CourseDef, &CourseDef::coins, kCoinRows, kOmitDefault>("coins"),
    List<CourseDef, &CourseDef::chests, kChestRows, kOmitDefault>("chests"),
    List<CourseDef, &CourseDef::skins, kSkinRows, kOmitDefault>("skins"),
    List<CourseDef, &CourseDef::tutorials, kTutorialRows, kOmitDefault>("tutorials"),
    List<CourseDef, &CourseDef::messages, kMessageRows, kOmitDefault>("messages"),
    List<CourseDef, &CourseDef::route, kRouteRows, kOmitDefault>("route"),
    Object<CourseDef, &CourseDef::fight, kFightRows>("fight"),
    List<CourseDef, &CourseDef::creatures, kCreatureRows, kOmitDefault>("creatures"),
    Object<CourseDef, &CourseDef::boss, kBossRows>("boss"),
};

// The player's standing body at the start: a capsule about 0.3 wide, 1.8 tall.
bool StartOverlaps(const glm::vec3& start, const Block& b) {
    // The capsule is treated as an upright box of half-width r, which is simpler and slightly
    // stricter: a block that reaches only into a corner of the box counts as an overlap.
    constexpr float r = 0.3f, h = 1.8f;
    // The box starts 0.01 above the feet so that standing on a block is not an overlap. With
    // start.y at 1 and a block whose top is at 1, lo.y is 1.01, which is not below 1, so the test
    // fails as it should.
    const glm::vec3 lo(start.x - r, start.y + 0.01f, start.z - r), hi(start.x + r, start.y + h, start.z + r);
    // A block's `at` is its lowest corner, not its centre.
    const glm::vec3 blo = b.at, bhi = b.at + b.size;
    // Boxes overlap only when they do so on all three axes. The comparisons are strict, so a wall
    // that merely touches the body's side is allowed.
    return lo.x < bhi.x && hi.x > blo.x && lo.y < bhi.y && hi.y > blo.y && lo.z < bhi.z && hi.z > blo.z;
}

// Holds the rules that need more than one field or an item's index. ParseCourse calls it after the
// rows have read everything without a problem. It records a failure and carries on, so one run can
// report several.
void Check(const CourseDef& c, Fields& root) {
    // Any one of the three is enough, since a fight or a boss gives the course its own way to be
    // won.
    if (!c.finish && !c.fight && !c.boss) root.Fail("finish", "missing: a parkour course needs a finish");
    for (std::size_t i = 0; i < c.blocks.size(); ++i)
        if (StartOverlaps(c.start, c.blocks[i]))
            root.Fail("start", "the player would start inside blocks[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < c.coins.size(); ++i)
        if (c.coins[i].amount < 0 || c.coins[i].amount > kMaxAmount)
            root.Fail("coins[" + std::to_string(i) + "].amount", "must be between 0 and 10000");
    for (std::size_t i = 0; i < c.chests.size(); ++i)
        if (c.chests[i].amount < 0 || c.chests[i].amount > kMaxAmount)
            root.Fail("chests[" + std::to_string(i) + "].amount", "must be between 0 and 10000");
    // A count equal to the maximum passes.
    auto atMost = [&](const char* field, std::size_t count, std::size_t max) {
        if (count > max) root.Fail(field, std::to_string(count) + " of them, at most " + std::to_string(max));
    };
    // The four lists share one limit, and the message goes under "blocks" whichever of them is
    // long: 15000 static and 6000 moving blocks make 21000 and fail.
    atMost("blocks", c.blocks.size() + c.rotating.size() + c.turntables.size() + c.moving.size(), kMaxBlocks);
    atMost("checkpoints", c.checkpoints.size(), kMaxCheckpoints);
    atMost("coins", c.coins.size(), kMaxCoins);
    atMost("chests", c.chests.size(), kMaxChests);
    // The sum is 64 bits wide because amounts refused above are still added here: three coins of
    // 1000000000 make 3000000000, more than a 32-bit int can hold.
    std::int64_t gold = 0;
    for (const Coin& coin : c.coins) gold += coin.amount;
    for (const Chest& chest : c.chests) gold += chest.amount;
    // Chests count towards this total as well, though the message is filed under "coins".
    if (gold > kMaxGold)
        root.Fail("coins", "the course holds " + std::to_string(gold) + " gold, at most 1000000");
    // With two moving blocks, 0 and 1 are valid and 2 is refused; a negative value means no
    // waiting and passes. The cast keeps the comparison signed, as otherwise -1 would turn into a
    // huge unsigned number and be refused.
    for (std::size_t i = 0; i < c.route.size(); ++i)
        if (c.route[i].waitForMoving >= static_cast<int>(c.moving.size()))
            root.Fail("route[" + std::to_string(i) + "].waitForMoving", "names no moving block");
    if (c.boss && c.boss->fires.size() != c.boss->waters.size())
        root.Fail("boss.waters", "needs one water per fire");
    // Zero passes here, because a course may be loaded before it has a par; CheckPar is what
    // reports a par of 0 as missing.
    if (c.par < 0 || c.par > kMaxPar) root.Fail("par", "must be between 1 and 3600 seconds");
}

}  // namespace

// Sums in 64 bits, then clamps to the range 0 to the largest int, so the narrowing cast cannot
// wrap. A course from ParseCourse holds at most 1000000 and is never clamped at the top; the clamp
// matters for definitions made some other way.
int CourseDef::TotalGold() const {
    std::int64_t total = 0;
    for (const Coin& coin : coins) total += coin.amount;
    for (const Chest& chest : chests) total += chest.amount;
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

std::variant<CourseDef, CourseErrors> ParseCourse(std::string_view text, const std::string& source,
                                                  std::string_view expectedName) {
    CourseErrors errors;
    std::string why;
    // Text that does not parse has no fields to examine, so this failure returns at once with a
    // single message marked "(file)" in place of a field name.
    std::optional<Json> parsed =
        engine::core::ParseOrderedJson(text, {.maxBytes = kMaxFileBytes, .maxDepth = 16}, &why);
    if (!parsed) {
        errors.messages.push_back(source + ": (file): not valid course text: " + why);
        return errors;
    }
    CourseDef c;
    try {
        Fields f(*parsed, "", source, errors);
        ReadRows(f, kCourseRows, c);
        // An empty course name is skipped here, so that it does not also draw a message about a
        // mismatch. An empty expectedName turns the comparison off.
        if (!expectedName.empty() && !c.name.empty() && c.name != expectedName)
            f.Fail("name", "is '" + c.name + "' but the file is for '" + std::string(expectedName) + "'");
        // Check runs only on a course whose fields were all read without a problem. On a partly
        // read one, values left at their defaults would draw misleading messages, such as a start
        // inside a block when the start itself was unreadable.
        if (errors.messages.empty()) Check(c, f);
    } catch (const nlohmann::json::exception& e) {
        // Every read is checked first; this is the last guard, never the first.
        errors.messages.push_back(source + ": (file): " + engine::core::Quote(e.what(), 200));
    }
    // One message discards the whole course; a partly valid definition is never returned.
    if (!errors.messages.empty()) return errors;
    // Every course stays registered for the whole run: its lists keep only what they hold.
    const auto fit = [](auto&... lists) { (lists.shrink_to_fit(), ...); };
    // A list added to CourseDef has to be added here by hand to be trimmed. The lists inside fight
    // and boss are not passed.
    fit(c.blocks, c.rotating, c.turntables, c.moving, c.deathAreas, c.checkpoints, c.coins, c.chests, c.skins,
        c.tutorials, c.messages, c.route, c.creatures);
    return c;
}

// The file's stem is passed as the expected name, so Level_7.json must hold a course named
// "Level_7". Registration relies on this to use the stem for a file that failed.
std::variant<CourseDef, CourseErrors> LoadCourseFile(const std::filesystem::path& file) {
    std::string why;
    const std::optional<std::string> text = engine::core::ReadTextFile(file, kMaxFileBytes, &why);
    if (!text) return CourseErrors{{file.string() + ": (file): cannot read: " + why}};
    return ParseCourse(*text, file.string(), file.stem().string());
}

// One field a line, and a list one item a line, so files stay easy to read and to edit by hand.
std::string WriteCourse(const CourseDef& c) {
    // Starts from the same table as the parser, so a field added to kCourseRows is both read and
    // written. The layout below is done by hand because dump() either puts everything on one line
    // or spreads even a point's three numbers over several.
    const Json doc = WriteRows(kCourseRows, c);
    std::ostringstream out;
    out << "{\n";
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // The separator goes before every field but the first, since JSON allows no trailing
        // comma. Keys are written without escaping, which works because they are the plain names
        // in kCourseRows.
        out << (it == doc.begin() ? "" : ",\n") << "  \"" << it.key() << "\": ";
        // A list of records is laid one record a line; a point stays on its field's line.
        if (!it->is_array() || it->empty() || !it->front().is_object()) {
            // The first element decides. Numbers, strings, points, empty lists and single objects
            // such as the finish or the fight all go out on one line, while an array that begins
            // with an object is laid out below.
            out << it->dump();
            continue;
        }
        out << "[\n";
        for (std::size_t i = 0; i < it->size(); ++i)
            out << "    " << (*it)[i].dump() << (i + 1 < it->size() ? ",\n" : "\n");
        out << "  ]";
    }
    out << "\n}\n";
    return out.str();
}

}  // namespace content::courses
