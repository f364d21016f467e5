/*
 * Turns a SkyLook into coloured triangles around the camera. The dome is a sphere around the
 * origin whose vertex colours come from Gradient, and a key of the look's fields tells whether it
 * must be rebuilt. The sprites have the eye position and the time baked in, so they need building
 * again whenever either changes. Their placement comes from Hash, which keeps no state: a star or
 * cloud gets the same random numbers on each rebuild and only its animation moves on.
 */
#include "engine/render/sky_mesh.h"

#include <cmath>

namespace engine::render {

namespace {

constexpr float kRadius = 100.0f;
constexpr float kPi = 3.14159265f;

// Mixes i and salt into a repeatable number in 0..1, both ends included. Each property of a sprite
// uses its own salt (stars 1 to 5, embers 6 to 9, clouds 10 to 13); sharing one would tie two
// properties together.
float Hash(int i, int salt) {
    std::uint32_t h =
        static_cast<std::uint32_t>(i) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 2246822519u;
    h = (h ^ (h >> 15)) * 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

glm::vec3 Gradient(const SkyLook& sky, const glm::vec3& dir) {
    const float y = dir.y;
    // The square root makes the colour leave the horizon quickly: at y = 0.25 it is already
    // halfway to the zenith. Both branches give the plain horizon colour at y = 0, so no seam
    // shows there.
    glm::vec3 c = y > 0 ? glm::mix(sky.horizon, sky.zenith, std::sqrt(y))
                        : glm::mix(sky.horizon, sky.ground, std::sqrt(-y));
    const float toward = std::max(glm::dot(dir, glm::normalize(sky.towardSun)), 0.0f);
    // The sixth power keeps the glow near the sun: 0.22 of its colour straight at it, but about
    // 0.003 at 60 degrees away (0.5^6 * 0.22).
    c += sky.sunColor * (std::pow(toward, 6.0f) * 0.22f);
    return glm::clamp(c, 0.0f, 1.0f);
}

// A flat quad facing the eye at `dir` on the dome.
void Quad(MeshData& m, const glm::vec3& eye, const glm::vec3& dir, float size, const glm::vec4& uv,
          const glm::vec4& color, float radius = kRadius * 0.95f) {
    const glm::vec3 d = glm::normalize(dir);
    // Close to straight up or down the cross product shrinks towards zero and cannot be
    // normalized, so the X axis stands in.
    const glm::vec3 side =
        glm::normalize(std::abs(d.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::cross(glm::vec3(0, 1, 0), d));
    const glm::vec3 up = glm::cross(d, side);
    const glm::vec3 c = eye + d * radius;
    Vertex v;
    v.color = ToBytes(color);
    v.normal = -d;
    Vertex a = v, b = v, cc = v, e = v;
    a.position = c - side * size - up * size;
    a.uv = {uv.x, uv.y};
    b.position = c + side * size - up * size;
    b.uv = {uv.z, uv.y};
    cc.position = c + side * size + up * size;
    cc.uv = {uv.z, uv.w};
    e.position = c - side * size + up * size;
    e.uv = {uv.x, uv.w};
    m.AddQuad(a, b, cc, e);
}

}  // namespace

// The key holds the look fields that Gradient reads. If Gradient comes to use another one, add it
// to DomeKey too, or a changed look would keep the old dome.
bool SkyMesh::DomeMatches(const SkyLook& sky) const {
    return built_ && key_ == KeyOf(sky);
}

void SkyMesh::BuildDome(const SkyLook& sky) {
    built_ = true;
    key_ = KeyOf(sky);
    dome.Clear();
    constexpr int kRings = 18, kSegments = 32;
    for (int r = 0; r <= kRings; ++r) {
        const float elevation = -kPi / 2 + kPi * static_cast<float>(r) / kRings;
        // Runs to kSegments inclusive: the last vertex of a ring repeats the first, so a ring has
        // 33 vertices and the quads need no wrap-around.
        for (int s = 0; s <= kSegments; ++s) {
            const float azimuth = 2 * kPi * static_cast<float>(s) / kSegments;
            const glm::vec3 dir(std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                                std::cos(elevation) * std::sin(azimuth));
            Vertex v;
            v.position = dir * kRadius;
            v.normal = -dir;
            v.color = ToBytes(glm::vec4(Gradient(sky, dir), 1.0f));
            dome.vertices.push_back(v);
        }
    }
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // i is on ring r and j directly above it on the next ring: r = 1, s = 0 gives i = 33
            // and j = 66.
            const auto i = static_cast<std::uint32_t>(r * (kSegments + 1) + s);
            const auto j = i + kSegments + 1;
            dome.indices.insert(dome.indices.end(), {i, j, i + 1, i + 1, j, j + 1});
        }
}

void SkyMesh::BuildSprites(const SkyLook& sky, const glm::vec3& eye, double time,
                           const std::function<glm::vec4(int)>& sheetUv) {
    sprites.Clear();

    // Wrapped as a double before narrowing, so the float keeps fine fractions of a second however
    // long the clock has run.
    const float t = static_cast<float>(std::fmod(time, 3600.0));
    const glm::vec3 sun = glm::normalize(sky.towardSun);
    // Sun or moon: a soft halo and a bright square disc.
    Quad(sprites, eye, sun, kRadius * sky.sunSize * 4.0f, sheetUv(0), glm::vec4(sky.sunColor, 0.55f));
    Quad(sprites, eye, sun, kRadius * sky.sunSize, sheetUv(2),
         glm::vec4(glm::mix(sky.sunColor, glm::vec3(1.0f), 0.5f), 1.0f));
    if (sky.stars > 0.0f)
        for (int i = 0; i < 260; ++i) {
            // Elevation runs from 0.08 to 1.53 radians, which keeps stars above the horizon and
            // short of the zenith.
            const float az = Hash(i, 1) * 2 * kPi, el = 0.08f + std::pow(Hash(i, 2), 0.7f) * 1.45f;
            const glm::vec3 dir(std::cos(el) * std::cos(az), std::sin(el), std::cos(el) * std::sin(az));
            // Swings between 0.1 and 1; each star has its own speed and phase, so they do not
            // pulse together.
            const float twinkle =
                0.55f + 0.45f * std::sin(t * (1.0f + Hash(i, 3) * 3.0f) + Hash(i, 4) * 40.0f);
            const float size = 0.25f + Hash(i, 5) * 0.45f;
            Quad(sprites, eye, dir, size, sheetUv(i % 7 == 0 ? 1 : 0),
                 glm::vec4(0.92f, 0.95f, 1.0f, twinkle * sky.stars));
        }
    if (sky.embers > 0.0f)
        for (int i = 0; i < 140; ++i) {
            const float az = Hash(i, 6) * 2 * kPi;
            // One climb takes 33 to 100 seconds, then wraps to the bottom. The sine fade below is
            // zero at both ends, which hides the jump.
            const float rise = std::fmod(Hash(i, 7) + t * (0.01f + Hash(i, 8) * 0.02f), 1.0f);
            const float el = -0.25f + rise * 0.9f;
            const glm::vec3 dir(std::cos(el) * std::cos(az), std::sin(el), std::cos(el) * std::sin(az));
            const float fade = std::sin(rise * kPi);
            Quad(sprites, eye, dir, 0.35f + Hash(i, 9) * 0.5f, sheetUv(0),
                 glm::vec4(1.0f, 0.55f, 0.15f, fade * sky.embers));
        }
    if (sky.clouds > 0.0f) {
        // Blocky clouds on a plane high above, drifting slowly and wrapping around.
        constexpr float kSpan = 360.0f, kHeight = 70.0f;
        for (int i = 0; i < 46; ++i) {
            // Hash 0.5 at t = 200 gives 180 + 300 = 480, wrapped to 120, so x = -60.
            const float x = std::fmod(Hash(i, 10) * kSpan + t * 1.5f, kSpan) - kSpan / 2;
            const float z = Hash(i, 11) * kSpan - kSpan / 2;
            const glm::vec2 size(10.0f + Hash(i, 12) * 22.0f, 7.0f + Hash(i, 13) * 14.0f);
            const glm::vec3 c = eye + glm::vec3(x, kHeight, z);
            // Reaches zero 180 units from the eye, where x wraps, so a cloud is invisible when it
            // jumps to the other side.
            const float fade = glm::clamp(1.0f - glm::length(glm::vec2(x, z)) / (kSpan / 2), 0.0f, 1.0f);
            Vertex v;
            v.color = ToBytes(glm::vec4(1.0f, 0.98f, 0.96f, 0.8f * fade * sky.clouds));
            v.uv = {0.5f, 0.5f};
            Vertex a = v, b = v, cc = v, d = v;
            a.position = c + glm::vec3(-size.x, 0, -size.y);
            b.position = c + glm::vec3(size.x, 0, -size.y);
            cc.position = c + glm::vec3(size.x, 0, size.y);
            d.position = c + glm::vec3(-size.x, 0, size.y);
            const glm::vec4 solid = sheetUv(2);
            // All four corners sample the middle of the shape's rectangle, giving the cloud one
            // flat colour without the shape's edges.
            const glm::vec2 mid((solid.x + solid.z) * 0.5f, (solid.y + solid.w) * 0.5f);
            a.uv = b.uv = cc.uv = d.uv = mid;
            sprites.AddQuad(a, b, cc, d);
        }
    }
}

}  // namespace engine::render
