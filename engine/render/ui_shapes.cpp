#include "engine/render/ui_shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::render {

namespace {

// A shape is a function from pixel centre (origin bottom-left, y up) to straight RGBA.
using Shader = std::function<glm::vec4(glm::vec2 p, glm::vec2 size)>;

float Coverage(float signedDistance) {
    return std::clamp(0.5f - signedDistance, 0.0f, 1.0f);
}

float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float r) {
    const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Circle(glm::vec2 p, glm::vec2 c, float r) {
    return glm::length(p - c) - r;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

glm::vec4 Over(glm::vec4 dst, glm::vec3 color, float a) {
    const float out = a + dst.a * (1.0f - a);
    if (out <= 0.0f) return glm::vec4(0.0f);
    return {(color * a + glm::vec3(dst) * dst.a * (1.0f - a)) / out, out};
}

struct Recipe {
    std::string name;
    glm::ivec2 size;
    glm::vec4 border;
    Shader shade;
};

std::vector<Recipe> Recipes() {
    std::vector<Recipe> recipes;
    recipes.push_back({"white", {8, 8}, {}, [](glm::vec2, glm::vec2) { return glm::vec4(1.0f); }});
    recipes.push_back({"panel", {128, 128}, {48, 52, 48, 48}, [](glm::vec2 p, glm::vec2 s) {
                           // Body, then a lower lip 8 px deep that reads as the block's side.
                           const float body = RoundedBox(p, s * 0.5f, s * 0.5f - glm::vec2(1.0f), 40.0f);
                           const float face = RoundedBox(p, s * 0.5f + glm::vec2(0, 5),
                                                         s * 0.5f - glm::vec2(1.0f, 6.0f), 38.0f);
                           glm::vec4 c(0.0f);
                           c = Over(c, glm::vec3(0.78f), Coverage(body));
                           c = Over(c, glm::vec3(1.0f), Coverage(face));
                           return c;
                       }});
    recipes.push_back({"button", {128, 128}, {44, 52, 44, 44}, [](glm::vec2 p, glm::vec2 s) {
                           const float body = RoundedBox(p, s * 0.5f, s * 0.5f - glm::vec2(1.0f), 34.0f);
                           const float face = RoundedBox(p, s * 0.5f + glm::vec2(0, 7),
                                                         s * 0.5f - glm::vec2(1.0f, 8.0f), 32.0f);
                           glm::vec4 c(0.0f);
                           c = Over(c, glm::vec3(0.6f), Coverage(body));
                           // A light band across the top keeps flat colours from looking dull; it lies inside
                           // the top slice, so it keeps its height on any button.
                           c = Over(c, glm::vec3(p.y > s.y - 36.0f ? 1.0f : 0.88f), Coverage(face));
                           return c;
                       }});
    recipes.push_back({"round", {64, 64}, {24, 24, 24, 24}, [](glm::vec2 p, glm::vec2 s) {
                           return glm::vec4(
                               1.0f, 1.0f, 1.0f,
                               Coverage(RoundedBox(p, s * 0.5f, s * 0.5f - glm::vec2(1.0f), 22.0f)));
                       }});
    recipes.push_back({"circle", {128, 128}, {}, [](glm::vec2 p, glm::vec2 s) {
                           return glm::vec4(1.0f, 1.0f, 1.0f,
                                            Coverage(Circle(p, s * 0.5f, s.x * 0.5f - 1.0f)));
                       }});
    recipes.push_back({"ring", {128, 128}, {}, [](glm::vec2 p, glm::vec2 s) {
                           return glm::vec4(
                               1.0f, 1.0f, 1.0f,
                               Coverage(std::abs(Circle(p, s * 0.5f, s.x * 0.5f - 8.0f)) - 6.0f));
                       }});
    recipes.push_back({"icon_pause", {96, 96}, {}, [](glm::vec2 p, glm::vec2) {
                           const float d = std::min(RoundedBox(p, {34, 48}, {9, 30}, 5.0f),
                                                    RoundedBox(p, {62, 48}, {9, 30}, 5.0f));
                           return glm::vec4(1.0f, 1.0f, 1.0f, Coverage(d));
                       }});
    recipes.push_back({"icon_close", {96, 96}, {}, [](glm::vec2 p, glm::vec2) {
                           const float d = std::min(Segment(p, {24, 24}, {72, 72}, 9.0f),
                                                    Segment(p, {24, 72}, {72, 24}, 9.0f));
                           return glm::vec4(1.0f, 1.0f, 1.0f, Coverage(d));
                       }});
    return recipes;
}

}  // namespace

const UiSprite* UiShapeAtlas::Find(std::string_view name) const {
    for (const UiSprite& s : sprites)
        if (s.name == name) return &s;
    return nullptr;
}

void UiShapeAtlas::Append(const Image& sheet, const std::vector<UiSprite>& sheetSprites) {
    if (sheet.width <= 0 || sheet.height <= 0) return;
    // Rows no sprite reaches are left out (the generated sheet is mostly empty below its
    // sprites), but one clear row and column stay around each part, so that linear filtering
    // at a sprite's edge meets the same clear pixels it met in the picture it came from.
    const auto usedRows = [](const std::vector<UiSprite>& in, float scale, int height) {
        float bottom = 0.0f;
        for (const UiSprite& s : in) bottom = std::max(bottom, s.uv1.y * scale);
        return std::min(height, static_cast<int>(std::ceil(bottom)) + 2);
    };
    const int sheetRows = usedRows(sheetSprites, 1.0f, sheet.height);
    const int ourRows = usedRows(sprites, static_cast<float>(image.height), image.height);
    const int oldW = image.width, oldH = image.height;
    const int w = std::max(oldW, sheet.width + 1), h = sheetRows + ourRows;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    auto copy = [&](const Image& from, int rows, int ox, int oy) {
        for (int y = 0; y < rows; ++y)
            std::copy_n(from.rgba.begin() + static_cast<std::ptrdiff_t>(y) * from.width * 4, from.width * 4,
                        rgba.begin() + (static_cast<std::ptrdiff_t>(y + oy) * w + ox) * 4);
    };
    // The sheet on top, one column in; our shapes below it.
    copy(sheet, sheetRows, 1, 0);
    copy(image, ourRows, 0, sheetRows);
    const glm::vec2 size(static_cast<float>(w), static_cast<float>(h));
    const glm::vec2 oldSize(static_cast<float>(oldW), static_cast<float>(oldH));
    for (UiSprite& s : sprites) {
        s.uv0 = (s.uv0 * oldSize + glm::vec2(0.0f, static_cast<float>(sheetRows))) / size;
        s.uv1 = (s.uv1 * oldSize + glm::vec2(0.0f, static_cast<float>(sheetRows))) / size;
    }
    for (UiSprite s : sheetSprites) {
        if (Find(s.name)) continue;
        // Sheet sprites come in pixels of the sheet: uv0 = (x, y), uv1 = (x + w, y + h).
        s.uv0 = (s.uv0 + glm::vec2(1.0f, 0.0f)) / size;
        s.uv1 = (s.uv1 + glm::vec2(1.0f, 0.0f)) / size;
        sprites.push_back(std::move(s));
    }
    image.width = w;
    image.height = h;
    image.rgba = std::move(rgba);
    MarkOpaqueMiddles();
}

void UiShapeAtlas::MarkOpaqueMiddles() {
    const glm::vec2 size(static_cast<float>(image.width), static_cast<float>(image.height));
    for (UiSprite& s : sprites) {
        // The sprite's pixels, then its middle, one pixel wider on each side for the filter.
        const glm::vec2 lo = glm::min(s.uv0, s.uv1) * size, hi = glm::max(s.uv0, s.uv1) * size;
        const int x0 = static_cast<int>(std::floor(lo.x)), x1 = static_cast<int>(std::ceil(hi.x));
        const int y0 = static_cast<int>(std::floor(lo.y)), y1 = static_cast<int>(std::ceil(hi.y));
        // Rows go top-down in the atlas; the border's bottom inset is at the larger y.
        const int mx0 = std::max(x0, x0 + static_cast<int>(s.border.x) - 1);
        const int mx1 = std::min(x1, x1 - static_cast<int>(s.border.z) + 1);
        const int my0 = std::max(y0, y0 + static_cast<int>(s.border.w) - 1);
        const int my1 = std::min(y1, y1 - static_cast<int>(s.border.y) + 1);
        bool opaque = mx0 < mx1 && my0 < my1 && x0 >= 0 && y0 >= 0 && x1 <= image.width && y1 <= image.height;
        for (int y = my0; opaque && y < my1; ++y)
            for (int x = mx0; opaque && x < mx1; ++x)
                opaque = image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                     static_cast<std::size_t>(x)) *
                                        4 +
                                    3] == 255;
        s.opaqueMiddle = opaque;
    }
}

UiShapeAtlas BuildUiShapes() {
    UiShapeAtlas atlas;
    const int width = 512, height = 512;
    atlas.image.width = width;
    atlas.image.height = height;
    atlas.image.rgba.assign(static_cast<std::size_t>(width * height * 4), 0);
    int x = 2, y = 2, shelf = 0;
    for (const Recipe& recipe : Recipes()) {
        if (x + recipe.size.x + 2 > width) {
            x = 2;
            y += shelf + 2;
            shelf = 0;
        }
        for (int row = 0; row < recipe.size.y; ++row)
            for (int col = 0; col < recipe.size.x; ++col) {
                // Rows of the image go top-down; shapes are drawn y-up.
                const glm::vec2 p(static_cast<float>(col) + 0.5f,
                                  static_cast<float>(recipe.size.y - 1 - row) + 0.5f);
                const glm::vec4 c = glm::clamp(recipe.shade(p, glm::vec2(recipe.size)), 0.0f, 1.0f);
                const std::size_t i =
                    (static_cast<std::size_t>(y + row) * width + static_cast<std::size_t>(x + col)) * 4;
                for (int k = 0; k < 4; ++k)
                    atlas.image.rgba[i + static_cast<std::size_t>(k)] =
                        static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
            }
        UiSprite sprite;
        sprite.name = recipe.name;
        sprite.size = glm::vec2(recipe.size);
        sprite.border = recipe.border;
        // uv v grows downwards in the image; the painter maps uv0 to the top-left.
        sprite.uv0 = glm::vec2(x, y) / glm::vec2(width, height);
        sprite.uv1 = glm::vec2(x + recipe.size.x, y + recipe.size.y) / glm::vec2(width, height);
        if (recipe.name == "white") {
            // Sample the middle only, so filtering never reaches the neighbours.
            sprite.uv0 = (glm::vec2(x, y) + glm::vec2(3.0f)) / glm::vec2(width, height);
            sprite.uv1 = (glm::vec2(x, y) + glm::vec2(5.0f)) / glm::vec2(width, height);
        }
        atlas.sprites.push_back(sprite);
        x += recipe.size.x + 2;
        shelf = std::max(shelf, recipe.size.y);
    }
    atlas.MarkOpaqueMiddles();
    return atlas;
}

}  // namespace engine::render
