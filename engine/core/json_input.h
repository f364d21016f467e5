#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::core {

// The one way text from outside the program (course files, settings, a remote configuration,
// anything downloaded) becomes JSON. Nothing here throws: a refusal comes back empty with
// the reason, and no text can make the parser recurse, allocate or wait without bound.
struct JsonLimits {
    std::size_t maxBytes = std::size_t{1} << 20;
    int maxDepth = 64;
};

// The text of a regular file of at most maxBytes. A FIFO, a device or a folder is refused
// without being opened, so reading can never block.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes,
                                        std::string* error);

// True when brackets nest deeper than maxDepth anywhere in the text (strings skipped).
bool NestsDeeperThan(std::string_view text, int maxDepth);

std::optional<nlohmann::json> ParseJson(std::string_view text, const JsonLimits& limits, std::string* error);
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, const JsonLimits& limits,
                                                       std::string* error);

// At most `max` characters of `text` for an error message, with anything unprintable shown
// as '?', so an error never echoes a whole hostile token or raw bytes.
std::string Quote(std::string_view text, std::size_t max = 60);
// The same between single quotes.
std::string Quoted(std::string_view text, std::size_t max = 60);

}  // namespace engine::core
