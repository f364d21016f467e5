#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/i18n/text_format.h"

namespace game::i18n {

// One language the game ships: its table's file, its own name, how it writes numbers and dates.
struct Language {
    std::string code;            // "en", "pt-BR": the table's file name and the stored value
    std::string name;            // in the language itself, for the selector
    std::string grouping = ",";  // between groups of three digits
    std::string date = "{month}/{day}/{year}";
    std::string time = "{hour}:{minute}";
};

// Every text a player sees comes from here: one table per language under assets/strings
// (authored in content/strings), looked up by a key that never changes with the language.
// A key the current table lacks falls back to English, then to the key itself, so a gap
// shows as a readable word instead of an empty box.
class Localization {
  public:
    // The languages shipped, English first; codes are what the settings store.
    static const std::vector<std::string>& Codes();
    // The best shipped language for the system's preferred locales ("es-ES", "pt_BR", "de"),
    // most preferred first; English when none matches.
    static std::string Pick(const std::vector<std::string>& preferred);
    // The system's preferred locales, as the platform reported them at start.
    static void SetSystemLocales(std::vector<std::string> locales);
    static const std::vector<std::string>& SystemLocales();

    // Switches to a shipped language (loading its table on first use); false, keeping the
    // current one, for an unknown code or an unreadable table.
    static bool Use(std::string_view code);
    static const Language& Current();
    // A shipped language's description (its table loaded if needed); English's for an unknown code.
    static const Language& Describe(std::string_view code);

    // The text of `key` in the current language, else in English; null when neither has it.
    static const std::string* Find(std::string_view key);
    // The text of `key` in the current language.
    static const std::string& Text(std::string_view key);
    // The same with its "{name}" placeholders filled.
    static std::string Format(std::string_view key, const std::vector<TextArg>& args);
    // A whole number grouped the current language's way.
    static std::string Number(long long value);
    // A date and a time of day in the current language's order.
    static std::string Date(int year, int month, int day);
    static std::string Time(int hour, int minute);

    // Every key and text of a shipped language's table (for the table and layout checks).
    static const std::vector<std::pair<std::string, std::string>>& Entries(std::string_view code);
};

// Short forms for the places that show text.
inline const std::string& Tr(std::string_view key) {
    return Localization::Text(key);
}
inline std::string TrFormat(std::string_view key, const std::vector<TextArg>& args) {
    return Localization::Format(key, args);
}

}  // namespace game::i18n
