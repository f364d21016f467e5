#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/render/mesh.h"

namespace engine::render {

void ScreenRect::Include(const ScreenRect& other) {
    // Empty rectangles must not reach the min and max below: a default one sits at 0, 0 and would
    // stretch the result to the window's corner.
    if (other.empty()) return;
    if (empty()) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0);
    y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1);
    y1 = std::max(y1, other.y1);
}

namespace {
// Being odd, it makes the multiplication reversible modulo 2^64, so two different words never give
// the same product.
constexpr std::uint64_t kOdd = 0x87C37B91114253D5ull;

std::uint64_t RotateLeft(std::uint64_t x, int by) {
    return (x << by) | (x >> (64 - by));
}

// Spreads every bit of `x` over all of the result (MurmurHash3's finaliser).
std::uint64_t Avalanche(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return x;
}
}  // namespace

// The result depends on how the data is split: two calls of 4 bytes differ from one of 8. Padding
// bytes inside a value count too.
Digest& Digest::Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t h = state_;
    for (; size >= 8; p += 8, size -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = RotateLeft(h ^ (word * kOdd), 31) * 5 + 0x52DCE729;
    }
    if (size > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, size);
        // The tail's length, 1 to 7, goes into the top bits, so that the tails {5} and {5, 0},
        // which both read as the same word, still differ.
        h = RotateLeft(h ^ (word * kOdd) ^ (static_cast<std::uint64_t>(size) << 59), 31) * 5 + 0x52DCE729;
    }
    state_ = h;
    return *this;
}

std::uint64_t Digest::value() const {
    return Avalanche(state_);
}

void FrameDamage::Begin(std::uint64_t fixed, glm::ivec2 size, std::size_t passes) {
    current_.fixed = fixed;
    current_.size = size;
    current_.passes.resize(passes);
    // After the swap in Finish these lists hold the frame before last. Clearing them keeps their
    // memory for reuse.
    for (std::vector<Item>& pass : current_.passes) pass.clear();
    current_.spaces.clear();
    current_.spaceDigests.clear();
}

std::uint32_t FrameDamage::AddSpace(const glm::mat4& toClip) {
    current_.spaces.push_back(toClip);
    current_.spaceDigests.push_back(Digest().Add(toClip).value());
    return static_cast<std::uint32_t>(current_.spaces.size() - 1);
}

void FrameDamage::Add(std::size_t pass, std::uint64_t digest, std::uint32_t space, const glm::vec3& min,
                      const glm::vec3& max) {
    // The matrix's digest goes in, not its index: a moved camera changes the item, a mere
    // renumbering of spaces doesn't. An unknown space counts as 0 here and makes Bounds answer
    // with the whole frame.
    const std::uint64_t where = space < current_.spaceDigests.size() ? current_.spaceDigests[space] : 0;
    current_.passes[pass].push_back({Digest().Add(digest).Add(where).value(), space, min, max});
}

void FrameDamage::AddTriangles(std::size_t pass, std::uint32_t space, const MeshData& mesh,
                               std::uint64_t look) {
    const std::size_t vertices = mesh.vertices.size();
    const std::vector<std::uint32_t>& indices = mesh.indices;
    for (std::size_t i = 0; i + 2 < indices.size();) {
        // The two triangles of a quad (a sprite, a glyph), abc then acd, are one item: one box
        // bounds both, at half the cost of bounding each; its corners are a, b, c and d.
        const bool quad =
            i + 5 < indices.size() && indices[i + 3] == indices[i] && indices[i + 4] == indices[i + 2];
        constexpr std::size_t kTriangle[] = {0, 1, 2}, kQuad[] = {0, 1, 2, 5};
        const std::span<const std::size_t> corners =
            quad ? std::span<const std::size_t>(kQuad) : std::span<const std::size_t>(kTriangle);
        Digest digest;
        digest.Add(look);
        glm::vec3 min(INFINITY), max(-INFINITY);
        for (const std::size_t k : corners) {
            const std::uint32_t index = indices[i + k];
            if (index >= vertices) continue;  // never drawn from: the upload leaves it out too
            const Vertex& v = mesh.vertices[index];
            digest.Add(v);
            min = glm::min(min, v.position);
            max = glm::max(max, v.position);
        }
        if (min.x <= max.x) Add(pass, digest.value(), space, min, max);
        i += quad ? 6 : 3;
    }
}

ScreenRect FrameDamage::Bounds(const Frame& frame, const Item& item) {
    const ScreenRect whole{0, 0, frame.size.x, frame.size.y};
    if (item.space >= frame.spaces.size()) return whole;
    const glm::mat4& toClip = frame.spaces[item.space];
    // Two pixels of margin: the rasteriser's rounding, and smooth filtering at an edge.
    constexpr float kMargin = 2.0f;
    const glm::vec2 size(frame.size);
    auto pixels = [&](glm::vec2 lo, glm::vec2 hi) -> ScreenRect {
        if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y))
            return whole;
        const glm::vec2 from = glm::clamp(glm::floor((glm::max(lo, -2.0f) * 0.5f + 0.5f) * size - kMargin),
                                          glm::vec2(0.0f), size);
        const glm::vec2 to =
            glm::clamp(glm::ceil((glm::min(hi, 2.0f) * 0.5f + 0.5f) * size + kMargin), glm::vec2(0.0f), size);
        return {static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x),
                static_cast<int>(to.y)};
    };
    // An affine space (an interface canvas's projection) keeps every point in front of the eye
    // at w = 1, and takes a box to the box about its centre's image whose half sizes are the
    // matrix's magnitudes times the box's: two products, not eight corners and their edges.
    if (toClip[0][3] == 0.0f && toClip[1][3] == 0.0f && toClip[2][3] == 0.0f && toClip[3][3] == 1.0f) {
        const glm::vec3 centre = (item.min + item.max) * 0.5f, half = (item.max - item.min) * 0.5f;
        const glm::vec2 at(toClip * glm::vec4(centre, 1.0f));
        const glm::mat2x3 rows(glm::vec3(toClip[0][0], toClip[1][0], toClip[2][0]),
                               glm::vec3(toClip[0][1], toClip[1][1], toClip[2][1]));
        const glm::vec2 reach(glm::dot(glm::abs(rows[0]), half), glm::dot(glm::abs(rows[1]), half));
        return pixels(at - reach, at + reach);
    }
    // The corners as one product and the box's edges along each axis, added on.
    glm::vec4 corners[8];
    const glm::vec3 span = item.max - item.min;
    corners[0] = toClip * glm::vec4(item.min, 1.0f);
    corners[1] = corners[0] + toClip[0] * span.x;
    corners[2] = corners[0] + toClip[1] * span.y;
    corners[3] = corners[1] + toClip[1] * span.y;
    for (int c = 0; c < 4; ++c) corners[c + 4] = corners[c] + toClip[2] * span.z;
    // Only the part of the box in front of the eye can show; nearer than any near plane is
    // clipped away. Its corners there and where its edges cross into it bound what it covers.
    constexpr float kNear = 1e-4f;
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    auto include = [&](const glm::vec4& clip) {
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    };
    bool allInFront = true;
    for (const glm::vec4& corner : corners) allInFront = allInFront && corner.w >= kNear;
    for (int c = 0; c < 8; ++c) {
        if (corners[c].w >= kNear) include(corners[c]);
        if (allInFront) continue;
        for (int axis = 1; axis < 8; axis <<= 1) {
            const int other = c | axis;
            if (other == c) continue;
            const glm::vec4 &a = corners[c], &b = corners[other];
            if ((a.w < kNear) != (b.w < kNear)) include(glm::mix(a, b, (kNear - a.w) / (b.w - a.w)));
        }
    }
    if (!(lo.x <= hi.x && lo.y <= hi.y)) return {};  // wholly behind the eye: draws nothing
    return pixels(lo, hi);
}

ScreenRect FrameDamage::Finish() {
    const ScreenRect whole{0, 0, current_.size.x, current_.size.y};
    const bool redrawAll = all_ || last_.fixed != current_.fixed || last_.size != current_.size ||
                           last_.passes.size() != current_.passes.size();
    ScreenRect damage;
    if (redrawAll) {
        damage = whole;
    } else {
        for (std::size_t p = 0; p < current_.passes.size(); ++p) {
            const std::vector<Item>& was = last_.passes[p];
            const std::vector<Item>& now = current_.passes[p];
            const std::size_t shorter = std::min(was.size(), now.size());
            std::size_t head = 0;
            while (head < shorter && was[head].digest == now[head].digest) ++head;
            std::size_t tail = 0;
            while (tail < shorter - head &&
                   was[was.size() - 1 - tail].digest == now[now.size() - 1 - tail].digest)
                ++tail;
            if (was.size() == now.size()) {
                // As many items as before: each meets the one in its place, and only those that
                // differ can change a pixel. A pixel none of them covers meets, in both frames,
                // the same items in the same order.
                for (std::size_t i = head; i + tail < now.size(); ++i) {
                    if (was[i].digest == now[i].digest) continue;
                    damage.Include(Bounds(last_, was[i]));
                    damage.Include(Bounds(current_, now[i]));
                }
            } else {
                for (std::size_t i = head; i + tail < was.size(); ++i) damage.Include(Bounds(last_, was[i]));
                for (std::size_t i = head; i + tail < now.size(); ++i)
                    damage.Include(Bounds(current_, now[i]));
            }
            if (damage == whole) break;
        }
    }
    all_ = false;
    std::swap(last_, current_);
    return damage;
}

}  // namespace engine::render
