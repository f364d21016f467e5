#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/frustum.h"
#include "engine/render/mesh.h"

namespace engine::render {

// The merged course geometry cut into chunks, each with its bounds, so that a frame draws
// only the chunks its camera can see. An opaque bucket's triangles are reordered cell by cell
// of a grid, along a Z-order curve: cells near each other sit near each other in the index
// buffer, so the cells in view mostly form a few runs of indices, and each run is one draw.
// A see-through bucket keeps its order (it blends in the order drawn) and is cut into chunks
// of consecutive blocks no wider than a cell.
class StaticChunks {
  public:
    // One block's triangles: indices [first, first + count) of its bucket.
    struct Piece {
        Aabb box;
        std::uint32_t bucket = 0;
        std::uint32_t first = 0, count = 0;
        bool glows = false;  // the fog never wholly covers it
    };
    // Indices [first, first + count) of one bucket, drawn as one call.
    struct Run {
        std::uint32_t bucket = 0;
        std::uint32_t first = 0, count = 0;
        float nearest = 0.0f;  // from the eye to the closest chunk it draws
    };

    static constexpr float kCellSize = 16.0f;

    // Groups the pieces into chunks and reorders the indices of each bucket not marked in
    // `keepOrder` cell by cell; the pieces must cover every index of `buckets` once.
    void Build(const std::vector<Piece>& pieces, std::vector<MeshData>& buckets,
               const std::vector<bool>& keepOrder, float cellSize = kCellSize);
    std::size_t chunkCount() const;

    // Fills `runs` with what a camera at `eye` seeing `frustum` must draw, at most `maxDraws`
    // runs (at least one per bucket in view): past that, the runs closest in the buffer are
    // joined, drawing the hidden cells between them. Cells wholly beyond `fogFull` (where the
    // fog covers everything) are left out, unless they glow or their bucket's `fogProof`.
    // The runs of opaque buckets come first, nearest first, so that the depth test rejects what
    // they hide before it is shaded; see-through buckets follow in their own order.
    void Select(const Frustum& frustum, const glm::vec3& eye, float fogFull,
                const std::vector<bool>& fogProof, std::size_t maxDraws, std::vector<Run>& runs);

  private:
    // Joins the runs across the smallest gaps in the buffer until at most `maxDraws` are left.
    void Join(std::size_t maxDraws, std::vector<Run>& runs);
    struct Span {
        Aabb box;
        std::uint32_t first = 0, count = 0;
        bool glows = false;
    };
    std::vector<std::vector<Span>> spans_;  // per bucket, in index order
    std::vector<bool> keepOrder_;           // per bucket: see-through, drawn in its order
    struct Gap {
        std::uint32_t size;
        std::uint32_t before;  // the run after the gap
    };
    std::vector<Gap> gaps_;
    std::vector<std::uint8_t> joined_;  // per run: joined to the run before it
};

}  // namespace engine::render
