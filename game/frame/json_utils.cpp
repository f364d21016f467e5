/*
 * Turns text into a JSON object without throwing on bad syntax, and converts ints to and from it.
 * ParseObject checks the nesting depth before the parser runs and gives nullopt for whatever is
 * not an object. Read clamps to the 32-bit range instead of wrapping.
 */
#include "game/frame/json_utils.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game::frame {

namespace {

// Our documents nest four levels deep; anything far deeper is not ours, and refusing it
// before parsing keeps a hostile text from costing time and memory.
constexpr int kMaxDepth = 32;

bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that an escaped quote does not end the
                // string and brackets after it are not counted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // 32 open brackets pass, the 33rd is refused.
            if (++depth > kMaxDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::optional<JsonUtils::Json> JsonUtils::ParseObject(std::string_view text) {
    if (NestsTooDeep(text)) return std::nullopt;
    Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

void JsonUtils::Append(std::string& out, int value) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so to_chars has room and its
    // error code is not needed.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void JsonUtils::Read(const Json& json, int& out) {
    // Tested first because is_number_integer is true for unsigned values too, and one above the
    // int64 maximum would come out negative there.
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        out = v > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<int>(v);
    } else if (json.is_number_integer()) {
        const auto v = json.get<std::int64_t>();
        out = static_cast<int>(v < kMin ? kMin : v > kMax ? kMax : v);
    } else {
        const double v = json.get<double>();
        // NaN fails both range tests below and would reach the cast, which is undefined for it.
        if (std::isnan(v)) {
            out = 0;
        } else if (v <= static_cast<double>(kMin)) {
            out = kMin;
        } else if (v >= static_cast<double>(kMax)) {
            out = kMax;
        } else {
            // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
            out = static_cast<int>(std::trunc(v));
        }
    }
}

}  // namespace game::frame
