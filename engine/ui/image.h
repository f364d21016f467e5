#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture on the interface: a sprite (by name) tinted by a colour, optionally filled only
// in part (progress bars, cool-down circles) or stretched as a nine-slice panel whose
// corners keep their size.
class Image : public scene::Behaviour {
  public:
    enum class Type { Simple, Sliced, Filled };

    std::string sprite;  // empty: a plain colour rectangle
    glm::vec4 color{1.0f};
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0..1
    Type type = Type::Simple;
    // Horizontal fills grow from the left (or the right), vertical ones from the bottom (or the
    // top), radial ones from twelve o'clock clockwise (or anticlockwise).
    bool fillReversed = false;
    // Scales the nine-slice corners (1: the sprite's own corner size in canvas units).
    float sliceScale = 1.0f;
    // Keeps the sprite's aspect inside the rectangle (icons).
    bool preserveAspect = false;
    // Takes pointer input (blocks what lies behind).
    bool raycastTarget = true;
    // An image drawn after this one on the same canvas (a popup's window over its backdrop):
    // while it is fully opaque, this plain image leaves out the part of itself that the
    // other's opaque middle hides, rather than have every pixel there shaded twice.
    scene::Handle<Image> coveredBy;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace engine::ui
