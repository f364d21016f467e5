#include "engine/render/shaders.h"

namespace engine::render::shaders {

namespace {

constexpr std::string_view kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aExtra;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out float vGlow;
void main() {
    vNormal = aNormal;
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    vGlow = aExtra.x;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

constexpr std::string_view kLitFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in float vGlow;
uniform sampler2D uTex;
uniform float uUseTex;
uniform vec4 uTint;
uniform float uGlow;
uniform float uAlphaCut;
uniform vec3 uTowardSun;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform vec3 uCameraPos;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    vec4 tex = uUseTex > 0.5 ? texture(uTex, vUv) : vec4(1.0);
    vec4 base = tex * vColor * uTint;
    if (base.a < uAlphaCut) discard;
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, uTowardSun), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    // A fixed shade per side keeps block edges readable whatever the sun does.
    float side = 1.0 - 0.06 * abs(n.x) - 0.12 * abs(n.z);
    vec3 light = (ambient + uLightColor * sun) * side;
    float glow = max(vGlow, uGlow);
    vec3 color = base.rgb * mix(light, vec3(1.0), glow);
    float d = distance(vWorld, uCameraPos);
    float fog = clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog * (1.0 - 0.5 * glow)), base.a);
}
)";

// The view ray is linear across the screen in camera space, so the vertex shader computes
// it at the corners and the fragment shader only normalises it: no matrix work per pixel.
constexpr std::string_view kSkyVertex = R"(
uniform mat3 uCameraBasis;  // camera right, up, forward in world space
uniform vec2 uTanHalf;      // tangents of the half field of view, x and y
out vec3 vRay;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vRay = uCameraBasis * vec3(p * uTanHalf, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr std::string_view kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform float uSunSize;
uniform vec3 uLooks;  // stars, embers, clouds
uniform float uTime;
out vec4 fragColor;

float Hash(vec2 p) {
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}

void main() {
    vec3 dir = normalize(vRay);
    float y = dir.y;
    vec3 color = y > 0.0 ? mix(uHorizon, uZenith, sqrt(y)) : mix(uHorizon, uGround, sqrt(-y));
    // Sun or moon: a square disc with a soft halo.
    float c = max(dot(dir, uTowardSun), 0.0);
    float c2 = c * c;
    float c4 = c2 * c2;
    float c16 = c4 * c4 * c4 * c4;
    color += uSunColor * (c16 * c16 * c16 * 0.55 + c4 * c2 * 0.15);
    if (c > 0.9) {
        vec3 side = normalize(cross(uTowardSun, vec3(0.0, 1.0, 0.0)) + vec3(1e-4));
        vec3 upv = cross(side, uTowardSun);
        vec2 local = vec2(dot(dir, side), dot(dir, upv));
        if (max(abs(local.x), abs(local.y)) < uSunSize) color = mix(color, uSunColor, 0.95);
    }
    // Directions projected on a plane above give cheap cells for stars, embers and clouds.
    vec2 plane = dir.xz / (abs(y) + 0.25);
    if (uLooks.x > 0.0 && y > 0.02) {
        vec2 cell = floor(plane * 60.0);
        float h = Hash(cell);
        if (h > 0.985) {
            float tw = 0.6 + 0.4 * sin(uTime * (1.0 + h * 3.0) + h * 40.0);
            color += vec3(0.9, 0.95, 1.0) * tw * uLooks.x * smoothstep(0.02, 0.2, y);
        }
    }
    if (uLooks.y > 0.0) {
        vec2 cell = floor(plane * 45.0 + vec2(0.0, uTime * 0.6));
        if (Hash(cell + 7.0) > 0.99) color += vec3(1.0, 0.55, 0.15) * uLooks.y * (1.0 - smoothstep(-0.2, 0.7, y));
    }
    // Blocky clouds on a plane high above.
    if (uLooks.z > 0.0 && y > 0.03) {
        vec2 p = dir.xz / y * 6.0 + vec2(uTime * 0.15, 0.0);
        float cloud = step(0.72, Hash(floor(p))) * smoothstep(0.03, 0.25, y);
        color = mix(color, vec3(1.0, 0.98, 0.96), cloud * 0.75 * uLooks.z);
    }
    fragColor = vec4(color, 1.0);
}
)";

constexpr std::string_view kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

constexpr std::string_view kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTex;
uniform float uUseTex;
uniform vec3 uFogColor;
uniform vec3 uCameraPos;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    vec4 tex = uUseTex > 0.5 ? texture(uTex, vUv) : vec4(1.0);
    vec4 color = tex * vColor;
    if (color.a < 0.01) discard;
    float fog = clamp((distance(vWorld, uCameraPos) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(color.rgb, uFogColor, fog * 0.6), color.a * (1.0 - fog * 0.5));
}
)";

}  // namespace

const Source kLit{"lit", kLitVertex, kLitFragment};
const Source kSky{"sky", kSkyVertex, kSkyFragment};
const Source kSprite{"sprite", kSpriteVertex, kSpriteFragment};

}  // namespace engine::render::shaders
