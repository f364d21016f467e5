#pragma once
#include <string_view>

namespace engine::scene {
class Object;
}

namespace game::frame {

class PrefapUtils {
  public:
    // Instantiates the template stored under `path`, named after the path's last segment,
    // with the given active state and parent (null = the scene root). Null when no such template.
    static engine::scene::Object* LoadPrefab(std::string_view path, bool setActive,
                                             engine::scene::Object* parent = nullptr);
};

}  // namespace game::frame
