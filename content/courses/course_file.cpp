#include "content/courses/course_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/courses/course_themes.h"
#include "content/courses/materials.h"
#include "engine/core/json_input.h"

namespace content::courses {

namespace {

using Json = nlohmann::ordered_json;

// What a course may hold. Far above any course we make, and low enough that a hostile or
// mistaken file cannot exhaust memory or time when the game builds it, nor overflow the
// run's gold.
constexpr double kReach = 10000.0;         // any coordinate, in blocks
constexpr double kNumberReach = 1.0e6;     // any other number
constexpr std::size_t kMaxList = 20000;    // elements of any one list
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
constexpr std::int64_t kMaxGold = 1000000;  // all of a course's gold
constexpr std::size_t kMaxTextLength = 200;
constexpr int kMaxPar = 3600;  // seconds
constexpr std::size_t kMaxFileBytes = std::size_t{8} << 20;

// Walks one JSON object, reading fields by name and remembering which were read, so that
// any field left over is reported as unknown.
class Fields {
  public:
    Fields(const Json& object, std::string path, const std::string& source, CourseErrors& errors)
        : object_(object), path_(std::move(path)), source_(source), errors_(errors) {
        if (!object_.is_object()) Fail("", "expected an object");
    }
    ~Fields() {
        if (!object_.is_object()) return;
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!read_.count(it.key())) Fail(it.key(), "unknown field");
    }
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    const Json* Get(const std::string& name, bool required) {
        read_.insert(name);
        if (!object_.is_object()) return nullptr;
        auto it = object_.find(name);
        if (it == object_.end()) {
            if (required) Fail(name, "missing");
            return nullptr;
        }
        return &*it;
    }

    float Number(const std::string& name, float fallback, bool required = false) {
        const Json* v = Get(name, required);
        if (!v) return fallback;
        if (!v->is_number() || !(std::abs(v->get<double>()) <= kNumberReach)) {
            Fail(name, "expected a number between -1000000 and 1000000");
            return fallback;
        }
        return v->get<float>();
    }

    int Int(const std::string& name, int fallback, bool required = false) {
        const Json* v = Get(name, required);
        if (!v) return fallback;
        if (!v->is_number_integer() ||
            (v->is_number_unsigned() && v->get<std::uint64_t>() > std::numeric_limits<int>::max()) ||
            v->get<std::int64_t>() < std::numeric_limits<int>::min() ||
            v->get<std::int64_t>() > std::numeric_limits<int>::max()) {
            Fail(name, "expected a whole number");
            return fallback;
        }
        return v->get<int>();
    }

    bool Bool(const std::string& name, bool fallback) {
        const Json* v = Get(name, false);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            Fail(name, "expected true or false");
            return fallback;
        }
        return v->get<bool>();
    }

    std::string String(const std::string& name, const std::string& fallback, bool required = false) {
        const Json* v = Get(name, required);
        if (!v) return fallback;
        if (!v->is_string()) {
            Fail(name, "expected a text");
            return fallback;
        }
        if (v->get_ref<const std::string&>().size() > kMaxTextLength) {
            Fail(name, "longer than " + std::to_string(kMaxTextLength) + " characters");
            return fallback;
        }
        return v->get<std::string>();
    }

    glm::vec3 Vec3(const std::string& name, glm::vec3 fallback, bool required = false) {
        const Json* v = Get(name, required);
        if (!v) return fallback;
        auto inReach = [](const Json& n) { return n.is_number() && std::abs(n.get<double>()) <= kReach; };
        if (!v->is_array() || v->size() != 3 || !inReach((*v)[0]) || !inReach((*v)[1]) || !inReach((*v)[2])) {
            Fail(name, "expected three numbers [x, y, z] between -10000 and 10000");
            return fallback;
        }
        return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
    }

    std::optional<glm::vec3> OptionalVec3(const std::string& name) {
        if (!object_.is_object() || !object_.contains(name)) {
            read_.insert(name);
            return std::nullopt;
        }
        return Vec3(name, glm::vec3(0.0f));
    }

    // Calls `each(element, path)` for every element of an array field.
    template <class F>
    void Array(const std::string& name, F&& each) {
        const Json* v = Get(name, false);
        if (!v) return;
        if (!v->is_array()) {
            Fail(name, "expected a list");
            return;
        }
        if (v->size() > kMaxList) {
            Fail(name, "has " + std::to_string(v->size()) + " elements, at most " + std::to_string(kMaxList));
            return;
        }
        for (std::size_t i = 0; i < v->size(); ++i) each((*v)[i], Path(name) + "[" + std::to_string(i) + "]");
    }

    std::string Path(const std::string& name) const { return path_.empty() ? name : path_ + "." + name; }

    void Fail(const std::string& name, const std::string& reason) {
        const std::string field = name.empty() ? (path_.empty() ? "(file)" : path_) : Path(name);
        errors_.messages.push_back(source_ + ": " + field + ": " + reason);
    }

  private:
    const Json& object_;
    std::string path_;
    const std::string& source_;
    CourseErrors& errors_;
    std::set<std::string> read_;
};

Block ReadBlockFields(Fields& f) {
    Block b;
    b.at = f.Vec3("at", b.at, true);
    b.size = f.Vec3("size", b.size);
    b.material = f.String("material", b.material);
    if (b.size.x <= 0 || b.size.y <= 0 || b.size.z <= 0) f.Fail("size", "every side must be above 0");
    if (b.size.x > kMaxSide || b.size.y > kMaxSide || b.size.z > kMaxSide ||
        b.size.x * b.size.y * b.size.z > kMaxCells)
        f.Fail("size", "too large: at most 64 blocks a side and 4096 unit cells");
    if (!IsMaterial(b.material)) f.Fail("material", "unknown material '" + b.material + "'");
    return b;
}

Axis ReadAxis(Fields& f) {
    const std::string a = f.String("axis", "Y");
    if (a == "X") return Axis::X;
    if (a == "Z") return Axis::Z;
    if (a != "Y") f.Fail("axis", "expected X, Y or Z");
    return Axis::Y;
}

Sky ReadSky(Fields& f) {
    const std::string s = f.String("sky", "Sunrise");
    if (s == "Night") return Sky::Night;
    if (s == "Lava") return Sky::Lava;
    if (s != "Sunrise") f.Fail("sky", "expected Sunrise, Night or Lava");
    return Sky::Sunrise;
}

const char* SkyName(Sky s) {
    return s == Sky::Night ? "Night" : s == Sky::Lava ? "Lava" : "Sunrise";
}
const char* AxisName(Axis a) {
    return a == Axis::X ? "X" : a == Axis::Z ? "Z" : "Y";
}

// The player's standing body at the start: a capsule about 0.3 wide, 1.8 tall.
bool StartOverlaps(const glm::vec3& start, const Block& b) {
    constexpr float r = 0.3f, h = 1.8f;
    const glm::vec3 lo(start.x - r, start.y + 0.01f, start.z - r), hi(start.x + r, start.y + h, start.z + r);
    const glm::vec3 blo = b.at, bhi = b.at + b.size;
    return lo.x < bhi.x && hi.x > blo.x && lo.y < bhi.y && hi.y > blo.y && lo.z < bhi.z && hi.z > blo.z;
}

void Check(const CourseDef& c, Fields& root) {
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
    auto atMost = [&](const char* field, std::size_t count, std::size_t max) {
        if (count > max) root.Fail(field, std::to_string(count) + " of them, at most " + std::to_string(max));
    };
    atMost("blocks", c.blocks.size() + c.rotating.size() + c.turntables.size() + c.moving.size(), kMaxBlocks);
    atMost("checkpoints", c.checkpoints.size(), kMaxCheckpoints);
    atMost("coins", c.coins.size(), kMaxCoins);
    atMost("chests", c.chests.size(), kMaxChests);
    std::int64_t gold = 0;
    for (const Coin& coin : c.coins) gold += coin.amount;
    for (const Chest& chest : c.chests) gold += chest.amount;
    if (gold > kMaxGold)
        root.Fail("coins", "the course holds " + std::to_string(gold) + " gold, at most 1000000");
    for (std::size_t i = 0; i < c.route.size(); ++i)
        if (c.route[i].waitForMoving >= static_cast<int>(c.moving.size()))
            root.Fail("route[" + std::to_string(i) + "].waitForMoving", "names no moving block");
    if (c.boss && c.boss->fires.size() != c.boss->waters.size())
        root.Fail("boss.waters", "needs one water per fire");
    if (c.par < 0 || c.par > kMaxPar) root.Fail("par", "must be between 1 and 3600 seconds");
}

}  // namespace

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
    std::optional<Json> parsed =
        engine::core::ParseOrderedJson(text, {.maxBytes = kMaxFileBytes, .maxDepth = 16}, &why);
    if (!parsed) {
        errors.messages.push_back(source + ": (file): not valid course text: " + why);
        return errors;
    }
    const Json& doc = *parsed;
    CourseDef c;
    try {
        Fields f(doc, "", source, errors);
        c.name = f.String("name", "", true);
        if (!expectedName.empty() && !c.name.empty() && c.name != expectedName)
            f.Fail("name", "is '" + c.name + "' but the file is for '" + std::string(expectedName) + "'");
        c.title = f.String("title", "");
        c.sky = ReadSky(f);
        c.theme = f.String("theme", "");
        if (!c.theme.empty() && !IsTheme(c.theme)) f.Fail("theme", "unknown theme '" + c.theme + "'");
        c.start = f.Vec3("start", c.start, true);
        c.startYaw = f.Number("startYaw", 0.0f);
        c.par = f.Int("par", 0);
        f.Array("blocks", [&](const Json& j, const std::string& p) {
            Fields b(j, p, source, errors);
            c.blocks.push_back(ReadBlockFields(b));
        });
        f.Array("rotating", [&](const Json& j, const std::string& p) {
            Fields b(j, p, source, errors);
            RotatingBlock r;
            r.block = ReadBlockFields(b);
            r.axis = ReadAxis(b);
            r.speed = b.Number("speed", r.speed);
            c.rotating.push_back(r);
        });
        f.Array("turntables", [&](const Json& j, const std::string& p) {
            Fields b(j, p, source, errors);
            Turntable t;
            t.block = ReadBlockFields(b);
            t.speed = b.Number("speed", t.speed);
            t.randomStart = b.Bool("randomStart", t.randomStart);
            c.turntables.push_back(t);
        });
        f.Array("moving", [&](const Json& j, const std::string& p) {
            Fields b(j, p, source, errors);
            MovingBlock m;
            m.block = ReadBlockFields(b);
            m.to = b.Vec3("to", m.block.at, true);
            m.seconds = b.Number("seconds", m.seconds);
            if (m.seconds <= 0) b.Fail("seconds", "must be above 0");
            c.moving.push_back(m);
        });
        f.Array("deathAreas", [&](const Json& j, const std::string& p) {
            Fields b(j, p, source, errors);
            DeathArea d;
            d.at = b.Vec3("at", d.at, true);
            d.size = b.Vec3("size", d.size);
            c.deathAreas.push_back(d);
        });
        f.Array("checkpoints", [&](const Json& j, const std::string& p) {
            Fields b(j, p, source, errors);
            Checkpoint k;
            k.at = b.Vec3("at", k.at, true);
            k.point = b.Vec3("point", k.at + glm::vec3(0, 0.05f, 0));
            k.yaw = b.Number("yaw", 0.0f);
            c.checkpoints.push_back(k);
        });
        f.Array("coins", [&](const Json& j, const std::string& p) {
            Fields b(j, p, source, errors);
            Coin k;
            k.at = b.Vec3("at", k.at, true);
            k.amount = b.Int("amount", k.amount);
            c.coins.push_back(k);
        });
        f.Array("chests", [&](const Json& j, const std::string& p) {
            Fields b(j, p, source, errors);
            Chest k;
            k.at = b.Vec3("at", k.at, true);
            k.amount = b.Int("amount", k.amount);
            k.yaw = b.Number("yaw", 0.0f);
            c.chests.push_back(k);
        });
        if (const Json* fin = f.Get("finish", false)) {
            Fields b(*fin, "finish", source, errors);
            Finish k;
            k.at = b.Vec3("at", k.at, true);
            k.yaw = b.Number("yaw", 0.0f);
            c.finish = k;
        }
        f.Array("skins", [&](const Json& j, const std::string& p) {
            Fields b(j, p, source, errors);
            SkinPickup s;
            s.at = b.Vec3("at", s.at, true);
            s.currentLevel = b.Int("currentLevel", 0, true);
            s.skinId = b.Int("skinId", 0, true);
            c.skins.push_back(s);
        });
        f.Array("tutorials", [&](const Json& j, const std::string& p) {
            Fields b(j, p, source, errors);
            TutorialTrigger t;
            t.at = b.Vec3("at", t.at, true);
            t.size = b.Vec3("size", t.size);
            t.id = b.Int("id", 0, true);
            c.tutorials.push_back(t);
        });
        f.Array("messages", [&](const Json& j, const std::string& p) {
            Fields b(j, p, source, errors);
            Message m;
            m.at = b.Vec3("at", m.at, true);
            m.text = b.String("text", "", true);
            m.size = b.Number("size", m.size);
            c.messages.push_back(m);
        });
        f.Array("route", [&](const Json& j, const std::string& p) {
            Fields b(j, p, source, errors);
            RouteStep r;
            r.to = b.Vec3("to", r.to, true);
            r.jump = b.Bool("jump", false);
            r.sprint = b.Bool("sprint", false);
            r.takeoff = b.OptionalVec3("takeoff");
            r.wait = b.Number("wait", 0.0f);
            r.waitForMoving = b.Int("waitForMoving", -1);
            if (r.waitForMoving >= 0) r.near = b.Vec3("near", r.to, true);
            c.route.push_back(r);
        });
        if (const Json* fj = f.Get("fight", false)) {
            Fields b(*fj, "fight", source, errors);
            Fight fight;
            b.Array("tnt", [&](const Json& j, const std::string& p) {
                Fields t(j, p, source, errors);
                fight.tnt.push_back(t.Vec3("at", {}, true));
            });
            fight.safeZoneAt = b.Vec3("safeZoneAt", fight.safeZoneAt, true);
            fight.safeZoneSize = b.Vec3("safeZoneSize", fight.safeZoneSize);
            fight.attackTime = b.Number("attackTime", fight.attackTime);
            fight.reach = b.Number("reach", fight.reach);
            if (fight.attackTime <= 0.0f || fight.attackTime > kMaxFightSeconds)
                b.Fail("attackTime", "must be above 0 and at most 60");
            if (fight.reach <= 0.0f || fight.reach > kMaxReach)
                b.Fail("reach", "must be above 0 and at most 3");
            b.Array("enemies", [&](const Json& j, const std::string& p) {
                Fields e(j, p, source, errors);
                Enemy enemy;
                enemy.at = e.Vec3("at", enemy.at, true);
                enemy.kind = e.Int("kind", 0);
                enemy.gold = e.Int("gold", enemy.gold);
                enemy.speed = e.Number("speed", enemy.speed);
                enemy.wake = e.Number("wake", enemy.wake);
                if (enemy.kind < 0 || enemy.kind >= kEnemyKinds)
                    e.Fail("kind", "expected 0 (brute) or 1 (crawler)");
                if (enemy.gold < 0 || enemy.gold > kMaxAmount)
                    e.Fail("gold", "must be 0 to " + std::to_string(kMaxAmount));
                if (enemy.speed <= 0.0f || enemy.speed > kMaxEnemySpeed)
                    e.Fail("speed", "must be above 0 and at most 20");
                if (enemy.wake < 0.0f || enemy.wake > kMaxFightSeconds) e.Fail("wake", "must be 0 to 60");
                fight.enemies.push_back(enemy);
            });
            c.fight = fight;
        }
        f.Array("creatures", [&](const Json& j, const std::string& p) {
            Fields e(j, p, source, errors);
            Creature k;
            k.at = e.Vec3("at", k.at, true);
            k.kind = e.Int("kind", k.kind);
            k.yaw = e.Number("yaw", k.yaw);
            k.animation = e.String("animation", k.animation);
            if (k.kind < 0 || k.kind >= kEnemyKinds) e.Fail("kind", "expected 0 (brute) or 1 (crawler)");
            if (k.animation != "Idle" && k.animation != "Run" && k.animation != "Attack" &&
                k.animation != "Die")
                e.Fail("animation", "expected Idle, Run, Attack or Die");
            c.creatures.push_back(k);
        });
        if (const Json* bj = f.Get("boss", false)) {
            Fields b(*bj, "boss", source, errors);
            Boss boss;
            b.Array("fires", [&](const Json& j, const std::string& p) {
                Fields t(j, p, source, errors);
                boss.fires.push_back(t.Vec3("at", {}, true));
            });
            b.Array("waters", [&](const Json& j, const std::string& p) {
                Fields t(j, p, source, errors);
                boss.waters.push_back(t.Vec3("at", {}, true));
            });
            boss.egg = b.Vec3("egg", boss.egg, true);
            boss.cage = b.Vec3("cage", boss.egg);
            boss.dragon = b.Vec3("dragon", boss.dragon, true);
            c.boss = boss;
        }
        if (errors.messages.empty()) Check(c, f);
    } catch (const nlohmann::json::exception& e) {
        // Every read is checked first; this is the last guard, never the first.
        errors.messages.push_back(source + ": (file): " + engine::core::Quote(e.what(), 200));
    }
    if (!errors.messages.empty()) return errors;
    // Every course stays registered for the whole run: its lists keep only what they hold.
    const auto fit = [](auto&... lists) { (lists.shrink_to_fit(), ...); };
    fit(c.blocks, c.rotating, c.turntables, c.moving, c.deathAreas, c.checkpoints, c.coins, c.chests, c.skins,
        c.tutorials, c.messages, c.route, c.creatures);
    return c;
}

std::variant<CourseDef, CourseErrors> LoadCourseFile(const std::filesystem::path& file) {
    std::string why;
    const std::optional<std::string> text = engine::core::ReadTextFile(file, kMaxFileBytes, &why);
    if (!text) return CourseErrors{{file.string() + ": (file): cannot read: " + why}};
    return ParseCourse(*text, file.string(), file.stem().string());
}

// ---------------------------------------------------------------- writing

namespace {

// Three decimals of a setting: a file reads 2.8, not the float's 2.799999952316284.
double R(float x) {
    return std::round(static_cast<double>(x) * 1000.0) / 1000.0;
}

Json V(const glm::vec3& v) {
    auto r = [](float x) { return std::round(x * 1000.0f) / 1000.0f; };
    return Json::array({r(v.x), r(v.y), r(v.z)});
}

Json BlockJson(const Block& b) {
    return Json{{"at", V(b.at)}, {"size", V(b.size)}, {"material", b.material}};
}

void List(std::ostringstream& out, const char* key, const std::vector<Json>& items, bool& first) {
    if (items.empty()) return;
    out << (first ? "" : ",\n") << "  \"" << key << "\": [\n";
    for (std::size_t i = 0; i < items.size(); ++i)
        out << "    " << items[i].dump() << (i + 1 < items.size() ? ",\n" : "\n");
    out << "  ]";
    first = false;
}

void Field(std::ostringstream& out, const char* key, const Json& value, bool& first) {
    out << (first ? "" : ",\n") << "  \"" << key << "\": " << value.dump();
    first = false;
}

template <class T, class F>
std::vector<Json> Map(const std::vector<T>& items, F&& f) {
    std::vector<Json> out;
    for (const T& item : items) out.push_back(f(item));
    return out;
}

}  // namespace

std::string WriteCourse(const CourseDef& c) {
    std::ostringstream out;
    bool first = true;
    out << "{\n";
    Field(out, "name", c.name, first);
    if (!c.title.empty()) Field(out, "title", c.title, first);
    Field(out, "sky", SkyName(c.sky), first);
    if (!c.theme.empty()) Field(out, "theme", c.theme, first);
    Field(out, "start", V(c.start), first);
    if (c.startYaw != 0.0f) Field(out, "startYaw", c.startYaw, first);
    if (c.finish) Field(out, "finish", Json{{"at", V(c.finish->at)}, {"yaw", c.finish->yaw}}, first);
    if (c.par > 0) Field(out, "par", c.par, first);
    List(out, "blocks", Map(c.blocks, BlockJson), first);
    List(out, "rotating",
         Map(c.rotating,
             [](const RotatingBlock& r) {
                 Json j = BlockJson(r.block);
                 j["axis"] = AxisName(r.axis);
                 j["speed"] = r.speed;
                 return j;
             }),
         first);
    List(out, "turntables",
         Map(c.turntables,
             [](const Turntable& t) {
                 Json j = BlockJson(t.block);
                 j["speed"] = t.speed;
                 if (t.randomStart) j["randomStart"] = true;
                 return j;
             }),
         first);
    List(out, "moving",
         Map(c.moving,
             [](const MovingBlock& m) {
                 Json j = BlockJson(m.block);
                 j["to"] = V(m.to);
                 j["seconds"] = m.seconds;
                 return j;
             }),
         first);
    List(out, "deathAreas",
         Map(c.deathAreas,
             [](const DeathArea& d) {
                 return Json{{"at", V(d.at)}, {"size", V(d.size)}};
             }),
         first);
    List(out, "checkpoints",
         Map(c.checkpoints,
             [](const Checkpoint& k) {
                 Json j{{"at", V(k.at)}, {"point", V(k.point)}};
                 if (k.yaw != 0.0f) j["yaw"] = k.yaw;
                 return j;
             }),
         first);
    List(out, "coins",
         Map(c.coins,
             [](const Coin& k) {
                 return Json{{"at", V(k.at)}, {"amount", k.amount}};
             }),
         first);
    List(out, "chests",
         Map(c.chests,
             [](const Chest& k) {
                 Json j{{"at", V(k.at)}, {"amount", k.amount}};
                 if (k.yaw != 0.0f) j["yaw"] = k.yaw;
                 return j;
             }),
         first);
    List(out, "skins",
         Map(c.skins,
             [](const SkinPickup& s) {
                 return Json{{"at", V(s.at)}, {"currentLevel", s.currentLevel}, {"skinId", s.skinId}};
             }),
         first);
    List(out, "tutorials",
         Map(c.tutorials,
             [](const TutorialTrigger& t) {
                 return Json{{"at", V(t.at)}, {"size", V(t.size)}, {"id", t.id}};
             }),
         first);
    List(out, "messages",
         Map(c.messages,
             [](const Message& m) {
                 return Json{{"at", V(m.at)}, {"text", m.text}, {"size", m.size}};
             }),
         first);
    List(out, "route",
         Map(c.route,
             [](const RouteStep& r) {
                 Json j{{"to", V(r.to)}};
                 if (r.jump) j["jump"] = true;
                 if (r.sprint) j["sprint"] = true;
                 if (r.takeoff) j["takeoff"] = V(*r.takeoff);
                 if (r.wait > 0.0f) j["wait"] = r.wait;
                 if (r.waitForMoving >= 0) {
                     j["waitForMoving"] = r.waitForMoving;
                     j["near"] = V(r.near);
                 }
                 return j;
             }),
         first);
    if (c.fight) {
        Json f{{"tnt", Json::array()},
               {"safeZoneAt", V(c.fight->safeZoneAt)},
               {"safeZoneSize", V(c.fight->safeZoneSize)},
               {"attackTime", R(c.fight->attackTime)},
               {"reach", R(c.fight->reach)},
               {"enemies", Json::array()}};
        for (const auto& t : c.fight->tnt) f["tnt"].push_back(Json{{"at", V(t)}});
        for (const auto& e : c.fight->enemies)
            f["enemies"].push_back(Json{{"at", V(e.at)},
                                        {"kind", e.kind},
                                        {"gold", e.gold},
                                        {"speed", R(e.speed)},
                                        {"wake", R(e.wake)}});
        Field(out, "fight", f, first);
    }
    List(out, "creatures",
         Map(c.creatures,
             [](const Creature& k) {
                 Json j{{"at", V(k.at)}, {"kind", k.kind}, {"animation", k.animation}};
                 if (k.yaw != 0.0f) j["yaw"] = k.yaw;
                 return j;
             }),
         first);
    if (c.boss) {
        Json b{{"fires", Json::array()},
               {"waters", Json::array()},
               {"egg", V(c.boss->egg)},
               {"cage", V(c.boss->cage)},
               {"dragon", V(c.boss->dragon)}};
        for (const auto& t : c.boss->fires) b["fires"].push_back(Json{{"at", V(t)}});
        for (const auto& t : c.boss->waters) b["waters"].push_back(Json{{"at", V(t)}});
        Field(out, "boss", b, first);
    }
    out << "\n}\n";
    return out.str();
}

}  // namespace content::courses
