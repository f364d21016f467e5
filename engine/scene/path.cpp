/*
 * Resolves a slash path from its end backwards: the last segment must be the object's own name,
 * then each earlier one is sought further up the parent chain, passing over ancestors that do not
 * match.
 */
#include "engine/scene/path.h"

#include <vector>

#include "engine/scene/object.h"

namespace engine::scene {

namespace {
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        // Empty segments are dropped, so "/A//B/" splits into A and B.
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}
}  // namespace

bool MatchesPath(const Object& object, std::string_view path) {
    const auto parts = Split(path);
    if (parts.empty() || object.name() != parts.back()) return false;
    const Object* cursor = object.parent();
    // For "A/B/C" i takes 1, then 0; a single segment skips the loop. Taking the nearest match
    // leaves the most ancestors for the segments still to come.
    for (std::size_t i = parts.size() - 1; i-- > 0;) {
        while (cursor && cursor->name() != parts[i]) cursor = cursor->parent();
        if (!cursor) return false;
        cursor = cursor->parent();
    }
    return true;
}

}  // namespace engine::scene
