#pragma once
#include <array>
#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "game/base/mono_base.h"

namespace engine::scene {
class Object;
}

namespace game::ui {

// Three stars side by side, each lit or empty: a course's stars on the map, in the times list
// and on the win screen. Star k stands for the rule with bit k (progression::StarRules).
class UI_Stars : public frame::MonoBase {
  public:
    static constexpr const char* kLit = "star";
    static constexpr const char* kEmpty = "star_empty";

    std::array<engine::scene::Handle<engine::ui::Image>, 3> Stars;

    void Set(int stars);
    void SetOne(int index, bool lit);
    // Stars lit now, as drawn.
    int Lit() const;

    // A row named `name` under `parent`, `size` units per star, the middle one raised by `arc`.
    static UI_Stars* Create(engine::scene::Object* parent, const std::string& name, float size, float gap,
                            float arc = 0.0f);
};

}  // namespace game::ui
