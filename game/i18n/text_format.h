#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::i18n {

// One value for a named placeholder: "{gold}" in a text is replaced by the value of "gold".
using TextArg = std::pair<std::string_view, std::string>;

// Replaces every "{name}" of `pattern` by its argument; a placeholder without one is kept.
std::string FillPlaceholders(std::string_view pattern, const std::vector<TextArg>& args);
// The placeholder names of a text, in order, each once.
std::vector<std::string> PlaceholderNames(std::string_view pattern);
// The digits of `value` in groups of three, joined by `separator` ("1,000", "1.000", "1 000").
std::string GroupDigits(long long value, std::string_view separator);

}  // namespace game::i18n
