/*
 * Substitutes named arguments into text patterns, lists the names a pattern uses, and groups the
 * digits of a number. Both pattern functions walk the text with the same placeholder scanner, so
 * they agree on what counts as a placeholder, and whatever it refuses stays ordinary text.
 */
#include "game/i18n/text_format.h"

#include <algorithm>

namespace game::i18n {

namespace {

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The length of the "{name}" starting at `at`, 0 when none starts there.
std::size_t PlaceholderAt(std::string_view text, std::size_t at) {
    if (text[at] != '{') return 0;
    std::size_t end = at + 1;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    // An empty name, a character outside the name set or a missing brace makes it plain text:
    // "{}", "{a b}" and "{gold" all give 0.
    if (end == at + 1 || end >= text.size() || text[end] != '}') return 0;
    return end - at + 1;
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, const std::vector<TextArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size();) {
        const std::size_t len = PlaceholderAt(pattern, i);
        if (len == 0) {
            out += pattern[i++];
            continue;
        }
        const std::string_view name = pattern.substr(i + 1, len - 2);
        auto it = std::find_if(args.begin(), args.end(), [&](const TextArg& a) { return a.first == name; });
        // The value is appended without being scanned again, so braces inside an argument come out
        // unchanged.
        if (it != args.end())
            out += it->second;
        else
            out += pattern.substr(i, len);
        i += len;
    }
    return out;
}

std::vector<std::string> PlaceholderNames(std::string_view pattern) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t len = PlaceholderAt(pattern, i);
        if (len == 0) continue;
        std::string name(pattern.substr(i + 1, len - 2));
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        // One less than the length, since the loop's own ++i adds the rest.
        i += len - 1;
    }
    return names;
}

std::string GroupDigits(long long value, std::string_view separator) {
    const bool negative = value < 0;
    // Through unsigned so that the smallest value keeps its digits.
    unsigned long long magnitude =
        negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out = negative ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Looks at the digits still to come: 12345 gets its separator at i = 2, where 3 remain.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

}  // namespace game::i18n
