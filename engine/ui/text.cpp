/*
 * Cuts colour markup into runs of plain text with one colour each. ParseMarkup scans the string
 * once, keeping open colours on a stack, and ParseColor decides whether an opening tag counts.
 * StripMarkup joins the same runs, so both agree on what is markup and what is text.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine::ui {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    glm::vec4 value;
};

// The names rich-text authors usually reach for, with the usual values.
constexpr NamedColor kNames[] = {
    {"aqua", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"brown", {0.647f, 0.165f, 0.165f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"darkblue", {0.0f, 0.0f, 0.627f, 1.0f}},
    {"fuchsia", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"green", {0.0f, 0.502f, 0.0f, 1.0f}},
    {"grey", {0.502f, 0.502f, 0.502f, 1.0f}},
    {"gray", {0.502f, 0.502f, 0.502f, 1.0f}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1.0f}},
    {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"maroon", {0.502f, 0.0f, 0.0f, 1.0f}},
    {"navy", {0.0f, 0.0f, 0.502f, 1.0f}},
    {"olive", {0.502f, 0.502f, 0.0f, 1.0f}},
    {"orange", {1.0f, 0.647f, 0.0f, 1.0f}},
    {"purple", {0.502f, 0.0f, 0.502f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"silver", {0.753f, 0.753f, 0.753f, 1.0f}},
    {"teal", {0.0f, 0.502f, 0.502f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 0.922f, 0.016f, 1.0f}},
};

// Skips empty pieces and joins neighbours of equal colour, so tags that change nothing do not
// split a run.
void Append(std::vector<TextRun>& runs, std::string_view text, glm::vec4 color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(text);
    } else {
        runs.push_back({std::string(text), color});
    }
}
}  // namespace

// Accepts the value bare or in one pair of matching quotes; the length test keeps a lone quote
// from pairing with itself. On failure, out is left untouched.
bool Text::ParseColor(std::string_view value, glm::vec4& out) {
    if (!value.empty() && (value.front() == '"' || value.front() == '\'') && value.size() >= 2 &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha stays 1 when only six digits are given. #FF8000 becomes 1, 0.502, 0, 1, since 0x80
        // is 128 of 255.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    std::string lower(value);
    // The table is in lower case, so Red matches red. The unsigned char matters because
    // std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    for (const NamedColor& n : kNames)
        if (n.name == lower) {
            out = n.value;
            return true;
        }
    return false;
}

// For a<color=red>b</color>c the runs are a in the base colour, b in red and c in the base colour
// again. Empty markup gives no runs.
std::vector<TextRun> Text::ParseMarkup(std::string_view markup, glm::vec4 baseColor) {
    std::vector<TextRun> runs;
    // The base colour stays at the bottom: a closing tag pops only when something lies above it,
    // so back() is always valid.
    std::vector<glm::vec4> stack{baseColor};
    std::size_t i = 0, plainStart = 0;
    while (i < markup.size()) {
        if (markup[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = markup.find('>', i);
        // Without a further '>' no tag can follow, and the rest goes out as text below.
        if (close == std::string_view::npos) break;
        const std::string_view tag = markup.substr(i + 1, close - i - 1);
        bool consumed = false;
        if (tag.starts_with("color=")) {
            glm::vec4 c;
            if (ParseColor(tag.substr(6), c)) {
                // The text before the tag belongs to the old colour, so it is flushed before the
                // stack changes.
                Append(runs, markup.substr(plainStart, i - plainStart), stack.back());
                stack.push_back(c);
                consumed = true;
            }
        } else if (tag == "/color" && stack.size() > 1) {
            Append(runs, markup.substr(plainStart, i - plainStart), stack.back());
            stack.pop_back();
            consumed = true;
        }
        if (consumed) {
            i = close + 1;
            plainStart = i;
        } else {
            // Moves one character rather than past the '>', so in <<color=red> the second '<'
            // still opens a tag.
            ++i;  // not ours: leave the '<' in the text
        }
    }
    // Tags left open simply colour the text to its end.
    Append(runs, markup.substr(plainStart), stack.back());
    return runs;
}

std::string Text::StripMarkup(std::string_view markup) {
    std::string out;
    // The colour passed in does not matter, as only the text of the runs is used.
    for (const TextRun& run : ParseMarkup(markup, glm::vec4(1.0f))) out += run.text;
    return out;
}

}  // namespace engine::ui
