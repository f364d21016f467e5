#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A run of text in one colour, as cut out of <color=...> markup.
struct TextRun {
    std::string text;
    glm::vec4 color{1.0f};
};

// A line or block of text on the interface. `text` may carry <color=name> and
// <color=#RRGGBB> (or #RRGGBBAA) markup, closed by </color>; tags nest.
class Text : public scene::Behaviour {
  public:
    std::string text;
    glm::vec4 color{1.0f};
    float fontSize = 32.0f;  // reference pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Breaks lines at spaces to stay inside the rectangle's width.
    bool wrap = true;
    // Shrinks the text, never below minFontSize, until it fits its rectangle.
    bool shrinkToFit = true;
    float minFontSize = 18.0f;
    float lineSpacing = 1.0f;
    // A dark edge around the letters keeps them readable over the 3D view.
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;  // reference pixels at the font's base size, 0..5
    bool raycastTarget = false;

    // Splits markup into coloured runs. A malformed or unknown tag is kept as plain text.
    static std::vector<TextRun> ParseMarkup(std::string_view markup, glm::vec4 baseColor);
    // The text without its markup.
    static std::string StripMarkup(std::string_view markup);
    // A named colour (red, green, blue, yellow, white, black, orange, ...) or #RRGGBB[AA].
    static bool ParseColor(std::string_view value, glm::vec4& out);
};

}  // namespace engine::ui
