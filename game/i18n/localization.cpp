/*
 * Loads string tables from JSON on demand and answers text, number, date and time requests in the
 * language last chosen. The calls share one State: Load fills a cache of tables by code, Use
 * points current at one of them, and lookups try current before English. Tables are not erased
 * from the cache, so pointers and references into them outlive a change of language. Nothing locks
 * this state, so calls must not overlap on different threads.
 */
#include "game/i18n/localization.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/json_input.h"
#include "engine/core/log.h"

namespace game::i18n {

namespace {

// Holds the same texts twice: entries for walking the whole table, byKey for lookups by
// string_view without building a string.
struct Table {
    Language language;
    std::vector<std::pair<std::string, std::string>> entries;
    std::map<std::string, std::string, std::less<>> byKey;
};

struct State {
    std::map<std::string, std::unique_ptr<Table>, std::less<>> tables;
    // Null until first needed; CurrentTable then settles on English.
    const Table* current = nullptr;
    const Table* english = nullptr;
    std::vector<std::string> systemLocales;
};

State& Shared() {
    static State state;
    return state;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII, hence the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A table as read from assets/strings/<code>.json; an unreadable file gives an empty table
// (every text then falls back to English) and one log line.
const Table& Load(const std::string& code) {
    State& s = Shared();
    auto it = s.tables.find(code);
    // Failed loads are cached as well, so an unreadable file is not tried again.
    if (it != s.tables.end()) return *it->second;
    auto table = std::make_unique<Table>();
    // Set before the file is read, so that a table without a language block still has its code and
    // shows it as its name.
    table->language.code = code;
    table->language.name = code;
    std::string error;
    const auto file = engine::core::AssetPath("strings/" + code + ".json");
    std::optional<nlohmann::json> doc;
    if (auto text = engine::core::ReadTextFile(file, std::size_t{1} << 20, &error))
        doc = engine::core::ParseJson(*text, {}, &error);
    if (!doc || !doc->is_object()) {
        engine::core::Log("[Localization] - cannot read " + file.string() + ": " + error);
    } else {
        if (auto l = doc->find("language"); l != doc->end() && l->is_object()) {
            Language& lang = table->language;
            // The field's present value serves as the default, so a key left out of the file keeps
            // it.
            lang.name = l->value("name", lang.name);
            lang.grouping = l->value("grouping", lang.grouping);
            lang.date = l->value("date", lang.date);
            lang.time = l->value("time", lang.time);
        }
        if (auto st = doc->find("strings"); st != doc->end() && st->is_object()) {
            for (const auto& [key, value] : st->items()) {
                if (!value.is_string()) continue;
                table->entries.emplace_back(key, value.get<std::string>());
                table->byKey.emplace(key, value.get<std::string>());
            }
        }
    }
    // Taken before the move below empties the pointer; the Table itself stays at the same heap
    // address once the map owns it.
    const Table& ref = *table;
    s.tables.emplace(code, std::move(table));
    return ref;
}

const Table& English() {
    State& s = Shared();
    if (!s.english) s.english = &Load("en");
    return *s.english;
}

const Table& CurrentTable() {
    State& s = Shared();
    if (!s.current) s.current = &English();
    return *s.current;
}

// 5 gives "05" and 12 stays "12"; a negative value gets no zero.
std::string TwoDigits(int v) {
    return (v < 10 && v >= 0 ? "0" : "") + std::to_string(v);
}

}  // namespace

const std::vector<std::string>& Localization::Codes() {
    // The order counts: when Pick matches by language alone, the first code of that language wins.
    // Each code is also the name of its table's file.
    static const std::vector<std::string> codes{"en", "es", "pt-BR", "fr", "de", "ru"};
    return codes;
}

// Tries both kinds of match for one locale before moving to the next, so an early loose match
// beats a later exact one: "pt_PT" followed by "de" gives "pt-BR".
std::string Localization::Pick(const std::vector<std::string>& preferred) {
    for (const std::string& locale : preferred) {
        std::string tag = Lower(locale);
        std::replace(tag.begin(), tag.end(), '_', '-');
        tag = tag.substr(0, tag.find('.'));  // "pt_BR.UTF-8"
        // For "pt_BR.UTF-8" the tag is now "pt-br" and the language "pt"; a tag with no hyphen is
        // kept whole, as find gives npos.
        const std::string language = tag.substr(0, tag.find('-'));
        // "C" and "POSIX" name no language, so the next preference gets its turn.
        if (language.empty() || language == "c" || language == "posix") continue;
        // Exact first ("pt-br"), then the language alone: Portuguese from Portugal still reads
        // the Brazilian table better than English.
        for (const std::string& code : Codes())
            if (Lower(code) == tag) return code;
        for (const std::string& code : Codes())
            if (Lower(code).substr(0, Lower(code).find('-')) == language) return code;
    }
    return "en";
}

void Localization::SetSystemLocales(std::vector<std::string> locales) {
    Shared().systemLocales = std::move(locales);
}

const std::vector<std::string>& Localization::SystemLocales() {
    return Shared().systemLocales;
}

// The code must be spelled as in Codes, case included: "pt-br" is refused here, so a system locale
// has to go through Pick first.
bool Localization::Use(std::string_view code) {
    const auto& codes = Codes();
    auto it = std::find(codes.begin(), codes.end(), code);
    if (it == codes.end()) return false;
    const Table& table = Load(*it);
    // An empty table comes from a failed load or a file with no texts; returning before current is
    // set keeps the present language.
    if (table.entries.empty()) return false;
    // One line when the texts change language; English, the start's language, is not a change.
    if (&table != &CurrentTable()) engine::core::Log("[Localization] - texts in " + table.language.code);
    Shared().current = &table;
    return true;
}

const Language& Localization::Current() {
    return CurrentTable().language;
}

// Leaves the current language alone, so a selector can list the others, though each one asked for
// is loaded and stays cached.
const Language& Localization::Describe(std::string_view code) {
    const auto& codes = Codes();
    auto it = std::find(codes.begin(), codes.end(), code);
    return it == codes.end() ? English().language : Load(*it).language;
}

// The pointer leads into a cached table: it stays valid after Use, but still shows the text of the
// earlier language.
const std::string* Localization::Find(std::string_view key) {
    for (const Table* table : {&CurrentTable(), &English()})
        if (auto it = table->byKey.find(key); it != table->byKey.end()) return &it->second;
    return nullptr;
}

// Unlike Find this has an answer for an unknown key, a stored copy of the key itself, so callers
// need no null check.
const std::string& Localization::Text(std::string_view key) {
    const Table& table = CurrentTable();
    if (auto it = table.byKey.find(key); it != table.byKey.end()) return it->second;
    const Table& en = English();
    if (auto it = en.byKey.find(key); it != en.byKey.end()) return it->second;
    // Kept so that the reference stays valid; a key missing from English is a fault the
    // table check catches, so this set stays small.
    static std::map<std::string, std::string, std::less<>> missing;
    // emplace leaves an existing entry alone, so added is true, and the line logged, just the
    // first time a key is missed. Map nodes do not move on insertion, which keeps references
    // returned earlier valid.
    auto [it, added] = missing.emplace(std::string(key), std::string(key));
    if (added) engine::core::Log("[Localization] - no text for key " + std::string(key));
    return it->second;
}

std::string Localization::Format(std::string_view key, const std::vector<TextArg>& args) {
    return FillPlaceholders(Text(key), args);
}

// With the default grouping 1234567 reads "1,234,567".
std::string Localization::Number(long long value) {
    return GroupDigits(value, Current().grouping);
}

// The year is not padded: with the default pattern 2024, 3, 5 gives "03/05/2024".
std::string Localization::Date(int year, int month, int day) {
    return FillPlaceholders(
        Current().date,
        {{"year", std::to_string(year)}, {"month", TwoDigits(month)}, {"day", TwoDigits(day)}});
}

// With the default pattern 9 and 5 give "09:05".
std::string Localization::Time(int hour, int minute) {
    return FillPlaceholders(Current().time, {{"hour", TwoDigits(hour)}, {"minute", TwoDigits(minute)}});
}

// An unknown code gives the English entries, while a shipped language whose file could not be read
// gives an empty list.
const std::vector<std::pair<std::string, std::string>>& Localization::Entries(std::string_view code) {
    const auto& codes = Codes();
    auto it = std::find(codes.begin(), codes.end(), code);
    return (it == codes.end() ? English() : Load(*it)).entries;
}

}  // namespace game::i18n
