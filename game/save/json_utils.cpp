#include "game/save/json_utils.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/json_input.h"

namespace game::frame {

namespace {

// Our documents nest four levels deep; anything far deeper is not ours, and refusing it
// before parsing keeps a hostile text from costing time and memory.
constexpr int kMaxDepth = 32;

int HexValue(std::string_view hex) {
    int value = 0;
    for (const char c : hex) {
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= c - '0';
        else if (c >= 'a' && c <= 'f')
            value |= c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            value |= c - 'A' + 10;
        else
            return -1;
    }
    return value;
}

// The code unit of a "\uXXXX" escape starting at text[i], or -1.
int EscapeAt(std::string_view text, std::size_t i) {
    if (i + 6 > text.size() || text[i] != '\\' || text[i + 1] != 'u') return -1;
    return HexValue(text.substr(i + 2, 4));
}

// The slips a hand edit or another writer leaves in a document that is otherwise whole: a
// comma before a closing bracket, and a surrogate escape without its other half (taken as
// U+FFFD). Everything else is left for the strict parser to judge.
std::string Relaxed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '"') {
                inString = false;
            } else if (c == '\\') {
                const int unit = EscapeAt(text, i);
                if (unit >= 0xD800 && unit <= 0xDFFF) {
                    const int next = EscapeAt(text, i + 6);
                    const bool paired = unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF;
                    if (paired) {
                        out.append(text.substr(i, 12));
                        i += 11;
                    } else {
                        out += "\\uFFFD";
                        i += 5;
                    }
                    continue;
                }
                if (i + 1 < text.size()) {
                    out += c;
                    out += text[++i];
                    continue;
                }
            }
            out += c;
            continue;
        }
        if (c == '"') inString = true;
        if (c == ',') {
            std::size_t j = i + 1;
            while (j < text.size() &&
                   (text[j] == ' ' || text[j] == '\n' || text[j] == '\r' || text[j] == '\t'))
                ++j;
            if (j < text.size() && (text[j] == '}' || text[j] == ']')) continue;
        }
        out += c;
    }
    return out;
}

constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::optional<JsonUtils::Json> JsonUtils::ParseObject(std::string_view text) {
    if (engine::core::NestsDeeperThan(text, kMaxDepth)) return std::nullopt;
    Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        // Keep what can be kept: a slip must not cost the player everything they had.
        const std::string relaxed = Relaxed(text);
        json = Json::parse(relaxed.begin(), relaxed.end(), nullptr, /*allow_exceptions=*/false);
    }
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

void JsonUtils::Append(std::string& out, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void JsonUtils::Read(const Json& json, int& out) {
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        out = v > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<int>(v);
    } else if (json.is_number_integer()) {
        const auto v = json.get<std::int64_t>();
        out = static_cast<int>(v < kMin ? kMin : v > kMax ? kMax : v);
    } else {
        const double v = json.get<double>();
        if (std::isnan(v)) {
            out = 0;
        } else if (v <= static_cast<double>(kMin)) {
            out = kMin;
        } else if (v >= static_cast<double>(kMax)) {
            out = kMax;
        } else {
            out = static_cast<int>(std::trunc(v));
        }
    }
}

}  // namespace game::frame
