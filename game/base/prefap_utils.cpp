/*
 * Creates an object from a stored template, then names it, sets its active state and attaches it
 * to a parent, in that order.
 */
#include "game/base/prefap_utils.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace game::frame {

namespace {
// Empty segments are skipped, so a trailing slash does no harm: "a/b/" gives "b". A path with no
// segment at all gives an empty name.
std::string LastSegment(std::string_view path) {
    std::string_view last;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) last = path.substr(start, end - start);
        start = end + 1;
    }
    return std::string(last);
}
}  // namespace

engine::scene::Object* PrefapUtils::LoadPrefab(std::string_view path, bool setActive,
                                               engine::scene::Object* parent) {
    engine::scene::Object* instance = engine::scene::Templates::Instantiate(path);
    if (!instance) return nullptr;
    instance->SetName(LastSegment(path));
    instance->SetActive(setActive);
    if (parent) instance->transform().SetParent(&parent->transform(), true);
    return instance;
}

}  // namespace game::frame
