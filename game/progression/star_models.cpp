/*
 * Keeps each course's stars and quickest time as one JSON text in the preferences store. Load
 * parses that text afresh at each call and passes on only the entries that hold valid values.
 * RecordWin loads the map, merges the run into it and writes the whole map back, while the other
 * queries only read. An entry Load left out is therefore gone from the store after the next
 * recorded win.
 */
#include "game/progression/star_models.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json_input.h"
#include "engine/core/log.h"
#include "engine/prefs/store.h"
#include "game/base/constants.h"

namespace game::progression {

namespace {

using Json = nlohmann::ordered_json;

// A run longer than a day is no record worth keeping; it also keeps sums far from overflow.
constexpr int kMaxSeconds = 24 * 60 * 60;

// Logged once per damaged text, not at every read of it: the map reads it for each slot.
void LogDamaged(const std::string& text, const std::string& why) {
    static std::string lastText;
    if (text == lastText) return;
    lastText = text;
    engine::core::Log("[StarModels] - damaged star record dropped: " + why);
}

// May leave `out` partly filled when it returns false, for instance with good stars but a bad
// time, so the caller must discard it then.
bool ReadEntry(const Json& j, CourseStars& out) {
    if (!j.is_object()) return false;
    const auto stars = j.find("Stars");
    const auto fastest = j.find("Fastest");
    if (stars == j.end() || !stars->is_number_integer()) return false;
    // Read as 64 bits so that an oversized number fails the range check instead of being cut down
    // to a valid-looking int.
    const auto bits = stars->get<std::int64_t>();
    if (bits < 0 || bits > StarRules::kAll) return false;
    out.Stars = static_cast<int>(bits);
    // A missing time is accepted and leaves Fastest at 0; a time that is present but invalid
    // rejects the entry.
    if (fastest != j.end()) {
        if (!fastest->is_number_integer()) return false;
        const auto s = fastest->get<std::int64_t>();
        if (s < 0 || s > kMaxSeconds) return false;
        out.Fastest = static_cast<int>(s);
    }
    return true;
}

void Save(const std::map<std::string, CourseStars, std::less<>>& all) {
    Json doc = Json::object();
    for (const auto& [course, record] : all)
        doc[course] = Json{{"Stars", record.Stars}, {"Fastest", record.Fastest}};
    engine::prefs::Store::Get().SetString(StarModels::kKey, doc.dump());
}

}  // namespace

std::map<std::string, CourseStars, std::less<>> StarModels::Load() {
    std::map<std::string, CourseStars, std::less<>> out;
    const engine::prefs::Store& store = engine::prefs::Store::Get();
    // No key means no win is stored yet, which is not damage and logs nothing.
    if (!store.HasKey(kKey)) return out;
    const std::string text = store.GetString(kKey);
    std::string error;
    const auto doc = engine::core::ParseOrderedJson(text, {}, &error);
    if (!doc || !doc->is_object()) {
        LogDamaged(text, doc ? "not an object" : error);
        return out;
    }
    int damaged = 0;
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        CourseStars record;
        if (ReadEntry(it.value(), record))
            out[it.key()] = record;
        else
            ++damaged;
    }
    if (damaged > 0) LogDamaged(text, std::to_string(damaged) + " course(s) unreadable");
    return out;
}

StarModels::Result StarModels::RecordWin(const StarRun& run) {
    auto all = Load();
    // The lookup creates an empty record for a course not seen before, so its first win starts
    // with 0 stars.
    CourseStars& record = all[run.course];
    Result r;
    r.before = record.Stars;
    r.earned = StarRules::Earned(run);
    // Merging bits keeps stars from earlier runs: a course holding 3 (finished, no heart lost)
    // that now earns 5 (finished, within par) ends at 7.
    record.Stars |= r.earned;
    // Kept within the range ReadEntry accepts; a run of 90000 seconds is stored as 86400, since a
    // larger value would make the next Load drop the entry.
    const int seconds = std::clamp(run.seconds, 0, kMaxSeconds);
    // Every recorded win holds the first star, so a course without it has no time yet.
    if (r.before == 0 || seconds < record.Fastest) record.Fastest = seconds;
    r.after = record.Stars;
    r.fastest = record.Fastest;
    Save(all);
    return r;
}

CourseStars StarModels::Get(std::string_view course) {
    const auto all = Load();
    const auto it = all.find(course);
    return it == all.end() ? CourseStars{} : it->second;
}

int StarModels::Total() {
    int total = 0;
    // Stars is a set of bits, not a number of stars: 5 adds two to the total and 7 adds three.
    for (const auto& [course, record] : Load()) total += StarRules::Count(record.Stars);
    return total;
}

int StarModels::MaxTotal() {
    return StarRules::kStars * (frame::Constants::MaxLevel + 1);
}

std::string StarModels::CourseName(int level) {
    return "Level_" + std::to_string(level);
}

}  // namespace game::progression
