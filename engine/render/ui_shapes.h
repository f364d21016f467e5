#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image_file.h"

namespace engine::render {

// A picture in the interface atlas.
struct UiSprite {
    std::string name;
    glm::vec2 uv0{0.0f}, uv1{1.0f};
    glm::vec2 size{0.0f};    // pixels = canvas units at slice scale 1
    glm::vec4 border{0.0f};  // nine-slice insets in pixels: left, bottom, right, top
    // Every pixel inside the insets (the whole picture without them) is wholly opaque, and so
    // are those next to them that filtering reaches: drawn untinted by alpha, it hides what
    // lies under its middle.
    bool opaqueMiddle = false;
};

// The toolkit's own shapes, drawn in code: rounded panels and buttons (nine-slice), circles
// for radial fills, and the HUD's icons. Tinted by the image colour unless noted.
//   "white"   plain colour
//   "panel"   rounded window with a darker lower lip (nine-slice)
//   "button"  rounded button with a light top band and a thick shaded base (nine-slice)
//   "round"   small rounded rectangle for bars and tabs (nine-slice)
//   "circle"  disc;  "ring": circle outline
//   "icon_pause", "icon_close" white glyphs
// The renderer adds the game's generated interface sheet beside them when the build has it
// (its icons, panels and buttons).
struct UiShapeAtlas {
    Image image;
    std::vector<UiSprite> sprites;
    const UiSprite* Find(std::string_view name) const;
    // Places another sheet above this atlas (only the rows its sprites use, of either) and
    // adds its sprites, given in the sheet's pixels; names already present keep the atlas's own.
    void Append(const Image& sheet, const std::vector<UiSprite>& sheetSprites);
    // Works out every sprite's opaqueMiddle from the atlas's pixels.
    void MarkOpaqueMiddles();
};

UiShapeAtlas BuildUiShapes();

}  // namespace engine::render
