/*
 * Reads and parses outside text behind checks that run before the costly step: file type and size
 * before reading, length and nesting before parsing. Failures return empty and write the reason
 * through error, which is dereferenced unchecked and so must not be null. Parser messages pass
 * through Quote, since they can repeat pieces of the input.
 */
#include "engine/core/json_input.h"

#include <fstream>
#include <system_error>

namespace engine::core {

namespace {

// One body serves both JSON types; ordered_json keeps object keys in the order of the text, while
// json sorts them.
template <class Json>
std::optional<Json> Parse(std::string_view text, const JsonLimits& limits, std::string* error) {
    if (text.size() > limits.maxBytes) {
        *error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    // nlohmann's parser and destructor are recursive; a deep text must not reach them.
    if (NestsDeeperThan(text, limits.maxDepth)) {
        *error = "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        *error = Quote(e.what(), 200);
    } catch (const std::exception& e) {
        *error = Quote(e.what(), 200);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes,
                                        std::string* error) {
    std::error_code ec;
    // status follows symbolic links, so a link to a regular file is accepted and a link to a
    // device is refused.
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        *error = "no such file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        *error = "not a regular file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > maxBytes) {
        *error = ec ? "cannot read its size" : "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = "cannot be opened";
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file that shrank after the size check gives fewer bytes; without the trim the text would
    // end in zero bytes.
    text.resize(static_cast<std::size_t>(in.gcount()));
    // It may have grown since its size was read; what lies past the limit is not read at all.
    if (in.bad()) {
        *error = "cannot be read";
        return std::nullopt;
    }
    return text;
}

// Depth is checked as each bracket opens: with maxDepth 2, [[1]] passes and [[[ returns true at
// the third bracket. Whether closers match their openers is left to the parser.
bool NestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so an escaped quote does not end the string
                // and brackets after it stay uncounted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, const JsonLimits& limits, std::string* error) {
    return Parse<nlohmann::json>(text, limits, error);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, const JsonLimits& limits,
                                                       std::string* error) {
    return Parse<nlohmann::ordered_json>(text, limits, error);
}

std::string Quote(std::string_view text, std::size_t max) {
    std::string out;
    const std::size_t n = std::min(text.size(), max);
    out.reserve(n + 3);
    for (std::size_t i = 0; i < n; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative. A two-byte UTF-8 letter
        // comes out as two question marks.
        const auto c = static_cast<unsigned char>(text[i]);
        out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    if (text.size() > max) out += "...";
    return out;
}

std::string Quoted(std::string_view text, std::size_t max) {
    std::string out(1, '\'');
    out += Quote(text, max);
    out += '\'';
    return out;
}

}  // namespace engine::core
