#include "engine/render/shaders.h"

#include <array>

namespace engine::render::shaders {

namespace {

// Light and fog are worked out per vertex: block faces are flat, so per-pixel lighting would
// give the same picture at several times the cost on a software rasteriser.
constexpr std::string_view kLitShade = R"(
uniform mat4 uViewProj;
uniform float uGlow;
uniform vec3 uTowardSun;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec2 uFog;
out vec2 vUv;
out vec4 vColor;
out vec3 vLight;
out float vFog;
void Shade(vec3 position, vec3 normal, vec2 uv, vec4 color, float selfGlow) {
    vec3 n = normalize(normal);
    float sun = max(dot(n, uTowardSun), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    // A fixed shade per side keeps block edges readable whatever the sun does.
    float side = 1.0 - 0.06 * abs(n.x) - 0.12 * abs(n.z);
    float glow = max(selfGlow, uGlow);
    vLight = mix((ambient + uLightColor * sun) * side, vec3(1.0), glow);
    float d = distance(position, uCameraPos);
    vFog = clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * (1.0 - 0.5 * glow);
    vUv = uv;
    vColor = color;
    gl_Position = uViewProj * vec4(position, 1.0);
}
)";

constexpr std::string_view kLitVertexMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aExtra;
void main() { Shade(aPosition, aNormal, aUv, aColor, aExtra.x); }
)";

// Block models: every part of every model is one instance of a unit box. Each instance
// brings its box's world matrix (three rows; the box's corners folded in), its renderer's
// tint and uv offset and scale, and where its faces sit in the parts table (a uv rectangle
// and a colour per face), with its glow.
constexpr std::string_view kModelVertexMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 4) in vec4 aExtra;  // y: the face, of 255
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aPlace;  // uv offset, uv scale
layout(location = 10) in vec2 aPart;  // first texel in the parts table, glow
uniform highp sampler2D uParts;
void main() {
    int at = int(aPart.x) + int(aExtra.y * 255.0 + 0.5) * 2;
    vec4 rect = texelFetch(uParts, ivec2(at & 1023, at >> 10), 0);
    vec4 tone = texelFetch(uParts, ivec2((at + 1) & 1023, (at + 1) >> 10), 0);
    vec4 local = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aRow0, local), dot(aRow1, local), dot(aRow2, local));
    vec3 normal = vec3(dot(aRow0.xyz, aNormal), dot(aRow1.xyz, aNormal), dot(aRow2.xyz, aNormal));
    vec2 uv = mix(rect.xy, rect.zw, aUv) * aPlace.zw + aPlace.xy;
    Shade(world, normal, uv, clamp(tone * aTint, 0.0, 1.0), aPart.y);
}
)";
// NOTE: only the see-through variant may discard; a discard in the opaque pass would turn
// off the early depth test for every block.
constexpr std::string_view kLitFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vLight;
in float vFog;
uniform sampler2D uTex;
uniform vec4 uTint;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTex, vUv) * vColor * uTint;
#ifdef SEE_THROUGH
    if (base.a < 0.01) discard;
#endif
    fragColor = vec4(mix(base.rgb * vLight, uFogColor, vFog), base.a);
}
)";

constexpr std::string_view kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform float uAtFarPlane;  // the sky: pushed to the far plane, behind everything drawn
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
    if (uAtFarPlane > 0.5) gl_Position.z = gl_Position.w * 0.99999;
}
)";

constexpr std::string_view kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTex;
uniform vec3 uFogColor;
uniform vec3 uCameraPos;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTex, vUv) * vColor;
    if (color.a < 0.01) discard;
    float fog = clamp((distance(vWorld, uCameraPos) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(color.rgb, uFogColor, fog * 0.6), color.a * (1.0 - fog * 0.5));
}
)";

// The sky dome: nothing but its vertex colours, as cheap as a pixel can be.
constexpr std::string_view kDomeVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
    gl_Position.z = gl_Position.w * 0.99999;  // at the far plane, behind everything drawn
}
)";

constexpr std::string_view kDomeFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Shader bodies glued together at compile time, so a shared piece is written once.
template <const std::string_view&... Parts>
struct Join {
    static constexpr auto kChars = [] {
        std::array<char, (Parts.size() + ...)> chars{};
        std::size_t i = 0;
        for (std::string_view part : {Parts...})
            for (char c : part) chars[i++] = c;
        return chars;
    }();
    static constexpr std::string_view kValue{kChars.data(), kChars.size()};
};

// Distance-field text, shared by the interface and the world's texts: the glyph's fill and,
// `width` base pixels further out, its outline, both antialiased over one screen pixel.
// uDistance is the font's encoding: the edge value and how much one base pixel moves it.
constexpr std::string_view kDistanceText = R"(
uniform sampler2D uFont;
uniform vec2 uDistance;
vec4 DistanceText(vec2 uv, vec4 fill, vec4 outline, float width) {
    float d = texture(uFont, uv).r;
    float aa = max(fwidth(d) * 0.7, 0.004);
    float inner = smoothstep(uDistance.x - aa, uDistance.x + aa, d);
    if (width <= 0.0) return vec4(fill.rgb, fill.a * inner);
    float edge = uDistance.x - width * uDistance.y;
    float outer = smoothstep(edge - aa, edge + aa, d);
    return vec4(mix(outline.rgb, fill.rgb, inner), outer * mix(outline.a, fill.a, inner));
}
)";

// Interface triangles: sprites from the interface sheet, or text from the font; which one
// the vertex's flags tell the renderer, which draws each run with its program.
constexpr std::string_view kUiVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
void main() {
    vUv = aUv;
    vColor = aColor;
    vOutline = aOutline;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Sprites and text are two programs rather than one with a branch: a software rasteriser runs
// both sides of a branch for every pixel, two texture reads and the text's antialiasing.
constexpr std::string_view kMediump = "precision mediump float;\n";
constexpr std::string_view kUiSpriteFragmentMain = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uSprites;
out vec4 fragColor;
void main() { fragColor = texture(uSprites, vUv) * vColor; }
)";
constexpr std::string_view kUiSpriteFragment = Join<kMediump, kUiSpriteFragmentMain>::kValue;

// The outline's alpha byte carries its width (base pixels x 40); it fades with the text.
constexpr std::string_view kUiTextFragmentMain = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
out vec4 fragColor;
void main() {
    fragColor = DistanceText(vUv, vColor, vec4(vOutline.rgb, vColor.a), vOutline.a * 255.0 / 40.0);
}
)";
constexpr std::string_view kUiTextFragment = Join<kMediump, kDistanceText, kUiTextFragmentMain>::kValue;

// Texts floating in the world: the outline colour rides in the vertex's extra bytes, so every
// text of a frame is one draw, and fog reaches them as it reaches the sprites.
constexpr std::string_view kWorldTextVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aExtra;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vOutline = aExtra;
    vWorld = aPosition;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

constexpr std::string_view kWorldTextFragmentMain = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in vec3 vWorld;
uniform float uOutlineWidth;
uniform vec3 uFogColor;
uniform vec3 uCameraPos;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    vec4 color = DistanceText(vUv, vColor, vOutline, uOutlineWidth);
    if (color.a < 0.01) discard;
    float fog = clamp((distance(vWorld, uCameraPos) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(color.rgb, uFogColor, fog * 0.6), color.a * (1.0 - fog * 0.5));
}
)";
constexpr std::string_view kWorldTextFragment = Join<kDistanceText, kWorldTextFragmentMain>::kValue;

constexpr std::string_view kLitVertex = Join<kLitShade, kLitVertexMain>::kValue;
constexpr std::string_view kModelVertex = Join<kLitShade, kModelVertexMain>::kValue;

}  // namespace

const Source kDome{"dome", kDomeVertex, kDomeFragment};
const Source kLit{"lit", kLitVertex, kLitFragment};
const Source kModel{"model", kModelVertex, kLitFragment};
const std::string_view kSeeThroughDefine = "#define SEE_THROUGH 1\n";
const Source kSprite{"sprite", kSpriteVertex, kSpriteFragment};
const Source kUi{"ui", kUiVertex, kUiSpriteFragment};
const Source kUiText{"ui text", kUiVertex, kUiTextFragment};
const Source kWorldText{"world text", kWorldTextVertex, kWorldTextFragment};

}  // namespace engine::render::shaders
