#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

namespace engine::render {

struct MeshData;

// Pixels of the window, rows counted from the bottom as GL counts them: [x0, x1) x [y0, y1).
struct ScreenRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    // Grows to cover `other` as well.
    void Include(const ScreenRect& other);
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// A 64-bit digest of what something draws: equal digests, the same pixels.
class Digest {
  public:
    Digest& Bytes(const void* data, std::size_t size);
    template <class T>
    Digest& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Bytes(&value, sizeof value);
    }
    std::uint64_t value() const;

  private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// Works out which pixels of a frame can differ from the frame drawn before it, so that a window
// whose back buffer keeps its pixels redraws and shows only those. A frame is a fixed part (the
// view, the sky, the course: any change there redraws everything) and passes of items in the
// order they are drawn, each with a digest of what it draws and a box bounding it. Within a pass
// the items both frames begin and end with alike are left out; a pixel that none of the rest
// covers, in either frame, meets the same items in the same order and comes out the same.
class FrameDamage {
  public:
    // Starts a frame of `passes` passes.
    void Begin(std::uint64_t fixed, glm::ivec2 size, std::size_t passes);
    // A space items are bounded in, by the matrix that takes it to clip space (the camera's
    // view-projection, an interface canvas's projection). Its matrix is part of each item's digest.
    std::uint32_t AddSpace(const glm::mat4& toClip);
    // One item of `pass`, in drawing order: everything it draws lies inside the box [min, max]
    // of `space`.
    void Add(std::size_t pass, std::uint64_t digest, std::uint32_t space, const glm::vec3& min,
             const glm::vec3& max);
    // Each triangle of `mesh` as one item, `look` (its texture, blend, program) in its digest.
    void AddTriangles(std::size_t pass, std::uint32_t space, const MeshData& mesh, std::uint64_t look);
    // The next frame is redrawn whole (the back buffer was drawn over or lost).
    void RedrawAll() { all_ = true; }
    // The pixels to redraw: the whole frame the first time, after RedrawAll and after a change of
    // the fixed part; none when nothing changed.
    ScreenRect Finish();

  private:
    struct Item {
        std::uint64_t digest = 0;
        std::uint32_t space = 0;
        glm::vec3 min{0.0f}, max{0.0f};
    };
    struct Frame {
        std::uint64_t fixed = 0;
        glm::ivec2 size{0};
        std::vector<std::vector<Item>> passes;
        std::vector<glm::mat4> spaces;
        std::vector<std::uint64_t> spaceDigests;
    };
    // Where the item lands on screen under its frame's matrices, with a margin for rounding.
    static ScreenRect Bounds(const Frame& frame, const Item& item);
    Frame last_, current_;
    bool all_ = true;
};

}  // namespace engine::render
