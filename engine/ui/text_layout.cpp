/*
 * Turns a Text into positioned glyph quads inside a rectangle. The markup is flattened into
 * coloured letters, broken into lines at a trial size, and broken again at smaller sizes until it
 * fits or the smallest size is reached. Only then are glyphs placed, line by line. Breaking and
 * placing both measure with Advance, so a line's width and the pen's path agree.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/render/font.h"

namespace engine::ui {

namespace {
struct Letter {
    std::uint32_t cp;
    glm::vec4 color;
};

struct Line {
    std::size_t first = 0, last = 0;  // letters [first, last)
    float width = 0.0f;
};

// Flattening lets line breaks and kerning run across colour changes. NextCodepoint moves i on; the
// loop has no step of its own.
std::vector<Letter> Letters(const Text& text) {
    std::vector<Letter> out;
    for (const TextRun& run : Text::ParseMarkup(text.text, text.color)) {
        std::size_t i = 0;
        while (i < run.text.size()) out.push_back({render::NextCodepoint(run.text, i), run.color});
    }
    return out;
}

// Takes an index rather than a letter because kerning depends on the next one. A character the
// font lacks adds no advance of its own.
float Advance(const render::Font& font, const std::vector<Letter>& letters, std::size_t i, float scale) {
    const render::Glyph* g = font.Find(letters[i].cp);
    float a = g ? g->advance : 0.0f;
    if (i + 1 < letters.size()) a += font.Kern(letters[i].cp, letters[i + 1].cp);
    return a * scale;
}

float Width(const render::Font& font, const std::vector<Letter>& letters, std::size_t a, std::size_t b,
            float scale) {
    float w = 0.0f;
    for (std::size_t i = a; i < b; ++i) w += Advance(font, letters, i, scale);
    return w;
}

// Greedy breaking at spaces; a word longer than the line stands alone and overflows.
std::vector<Line> Break(const render::Font& font, const std::vector<Letter>& letters, float scale,
                        float maxWidth, bool wrap) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // The test includes the end so that empty text still gives one empty line, and text ending in
    // a newline gives an empty last line.
    while (start <= letters.size()) {
        std::size_t end = start;
        while (end < letters.size() && letters[end].cp != '\n') ++end;
        // Paragraph [start, end)
        std::size_t lineStart = start;
        if (wrap) {
            std::size_t lastSpace = std::string::npos;
            float width = 0.0f;
            for (std::size_t i = start; i < end; ++i) {
                if (letters[i].cp == ' ') lastSpace = i;
                width += Advance(font, letters, i, scale);
                // A space at the very start of the line is no break point, as it would leave an
                // empty line.
                if (width > maxWidth && lastSpace != std::string::npos && lastSpace > lineStart) {
                    lines.push_back(
                        {lineStart, lastSpace, Width(font, letters, lineStart, lastSpace, scale)});
                    lineStart = lastSpace + 1;
                    // The loop's increment brings i back to lineStart, so letters after the space
                    // are measured again for the new line. With letters 10 wide and a limit of 45,
                    // "aa bb" overflows at the last b, breaks at the space, which is dropped, and
                    // resumes at the first b.
                    i = lineStart - 1;
                    width = 0.0f;
                    lastSpace = std::string::npos;
                }
            }
        }
        lines.push_back({lineStart, end, Width(font, letters, lineStart, end, scale)});
        start = end + 1;
    }
    return lines;
}
}  // namespace

TextLayoutResult LayoutText(const Text& text, const Rect& rect, const render::Font& font) {
    TextLayoutResult out;
    const std::vector<Letter> letters = Letters(text);
    const glm::vec2 box = rect.size();
    float size = std::max(1.0f, text.fontSize);
    // Without shrinking, this equals the starting size and the loop below runs once. A font size
    // already under minFontSize is kept, not raised.
    const float smallest = text.shrinkToFit ? std::min(size, std::max(1.0f, text.minFontSize)) : size;
    std::vector<Line> lines;
    float scale = 0.0f, lineHeight = 0.0f;
    for (;;) {
        // Font metrics are in units of the base size; the scale turns them into the rectangle's
        // units.
        scale = size / font.baseSize();
        lineHeight = font.lineHeight() * scale * text.lineSpacing;
        lines = Break(font, letters, scale, box.x, text.wrap);
        float widest = 0.0f;
        for (const Line& l : lines) widest = std::max(widest, l.width);
        const float height = lineHeight * static_cast<float>(lines.size());
        out.extent = {widest, height};
        out.fits = widest <= box.x + 0.5f && height <= box.y + 0.5f;
        if (out.fits || size <= smallest) break;
        // Steps down by 6 percent but at least 1, so 32 goes to 30.08. Stopping exactly at the
        // smallest size ensures that size is tried and the loop ends, even if the text still
        // overflows.
        size = std::max(smallest, size - std::max(1.0f, size * 0.06f));
    }
    out.fontSize = size;

    // Relies on TextAnchor listing its values row by row in threes: LowerCenter is 7, giving
    // column 1 and row 2.
    const int h = static_cast<int>(text.alignment) % 3;  // 0 left, 1 centre, 2 right
    const int v = static_cast<int>(text.alignment) / 3;  // 0 upper, 1 middle, 2 lower
    const float block = lineHeight * static_cast<float>(lines.size());
    // The upper edge of the first line, with y up. A block 40 high in the middle of a rectangle
    // from -50 to 50 starts at 20.
    float top = v == 0 ? rect.max.y : v == 1 ? rect.center().y + block * 0.5f : rect.min.y + block;
    // Centre the letters' ink rather than the line box: caps sit a little high otherwise.
    const float inkShift =
        (font.lineHeight() * text.lineSpacing - (font.ascent() + font.descent())) * scale * 0.5f;
    top -= inkShift;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float pen = h == 0   ? rect.min.x
                    : h == 1 ? rect.center().x - line.width * 0.5f
                             : rect.max.x - line.width;
        const float baseline = top - font.ascent() * scale - lineHeight * static_cast<float>(li);
        for (std::size_t i = line.first; i < line.last; ++i) {
            const render::Glyph* g = font.Find(letters[i].cp);
            // Glyphs without width, such as a typical space, get no quad but still move the pen
            // below.
            if (g && g->size.x > 0.0f) {
                PlacedGlyph p;
                // Glyph offsets run downwards from the baseline while the rectangle's y runs up,
                // so offset plus height gives the lower edge. At scale 1 and baseline 0, offset
                // -20 and height 25 span -5 to 20.
                p.min = {pen + g->offset.x * scale, baseline - (g->offset.y + g->size.y) * scale};
                p.max = {pen + (g->offset.x + g->size.x) * scale, baseline - g->offset.y * scale};
                p.uv0 = g->uv0;
                p.uv1 = g->uv1;
                p.color = letters[i].color;
                out.glyphs.push_back(p);
            }
            pen += Advance(font, letters, i, scale);
        }
    }
    return out;
}

}  // namespace engine::ui
