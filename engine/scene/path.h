#pragma once
#include <string_view>

namespace engine::scene {

class Object;

// True when the object's name equals the last segment of `path` and the earlier segments
// name some of its ancestors, nearest last ("PopupWin/OnClickNext" matches a button
// nested anywhere inside PopupWin).
bool MatchesPath(const Object& object, std::string_view path);

}  // namespace engine::scene
