/*
 * Cuts each bucket's index buffer into spans with bounds, then picks per frame which stretches of
 * it to draw. Build rewrites the indices and records the spans as offsets into the new order, so
 * the buffers drawn must be the ones it rewrote. Select walks those spans, merges neighbours into
 * runs and calls Join when there are too many. The gap and join lists are scratch space, kept
 * between frames to reuse their memory.
 */
#include "engine/render/static_chunks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::render {

namespace {

// Spreads the low 21 bits of v apart, two zero bits after each, for a Z-order code.
std::uint64_t Spread(std::uint64_t v) {
    // Three spread values of 21 bits interleave into 63, which fits the code. For example 5
    // (binary 101) becomes 65 (binary 1000001).
    v &= 0x1FFFFFull;
    v = (v | v << 32) & 0x1F00000000FFFFull;
    v = (v | v << 16) & 0x1F0000FF0000FFull;
    v = (v | v << 8) & 0x100F00F00F00F00Full;
    v = (v | v << 4) & 0x10C30C30C30C30C3ull;
    v = (v | v << 2) & 0x1249249249249249ull;
    return v;
}

// Cell coordinates stay well inside the 21 bits of a code; a world this wide has no courses.
constexpr float kCellReach = 1 << 19;

}  // namespace

std::size_t StaticChunks::chunkCount() const {
    std::size_t n = 0;
    for (const std::vector<Span>& spans : spans_) n += spans.size();
    return n;
}

void StaticChunks::Build(const std::vector<Piece>& pieces, std::vector<MeshData>& buckets,
                         const std::vector<bool>& keepOrder, float cellSize) {
    spans_.assign(buckets.size(), {});
    keepOrder_.assign(buckets.size(), false);
    for (std::size_t b = 0; b < buckets.size() && b < keepOrder.size(); ++b) keepOrder_[b] = keepOrder[b];
    std::vector<glm::ivec3> cells(pieces.size());
    glm::ivec3 lo(std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Half the sum of the corners is the centre, scaled to cells in the same step: from 30 to
        // 34 with 16-unit cells gives 64 * 0.03125 = 2. A block goes wholly to its centre's cell,
        // so a chunk's box can reach past the cell.
        const glm::vec3 centre = (pieces[i].box.min + pieces[i].box.max) * (0.5f / cellSize);
        // Clamped before the conversion, as a float too large for an int has no defined result.
        cells[i] = glm::ivec3(glm::floor(glm::clamp(centre, glm::vec3(-kCellReach), glm::vec3(kCellReach))));
        lo = glm::min(lo, cells[i]);
    }
    struct Entry {
        std::uint64_t code;
        std::uint32_t piece;
    };
    std::vector<Entry> order;
    for (std::uint32_t b = 0; b < buckets.size(); ++b) {
        const bool keep = b < keepOrder.size() && keepOrder[b];
        order.clear();
        for (std::uint32_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].count == 0 || pieces[i].bucket != b) continue;
            // Counted from the lowest cell, so no coordinate is negative when cast to unsigned;
            // with the clamp the difference is at most 2^20.
            const glm::ivec3 c = cells[i] - lo;
            // x takes the lowest bit of each triple, then y, then z: cell (1, 2, 0) gives 1 | 8 <<
            // 1 = 17.
            order.push_back({keep ? 0
                                  : Spread(static_cast<std::uint64_t>(c.x)) |
                                        Spread(static_cast<std::uint64_t>(c.y)) << 1 |
                                        Spread(static_cast<std::uint64_t>(c.z)) << 2,
                             i});
        }
        if (!keep)
            std::sort(order.begin(), order.end(), [](const Entry& x, const Entry& y) {
                // std::sort is not stable, so the piece index settles ties and blocks of one cell
                // stay in input order.
                return x.code != y.code ? x.code < y.code : x.piece < y.piece;
            });
        const std::vector<std::uint32_t>& from = buckets[b].indices;
        std::vector<std::uint32_t> to;
        to.reserve(from.size());
        std::vector<Span>& spans = spans_[b];
        for (std::size_t k = 0; k < order.size(); ++k) {
            const Piece& piece = pieces[order[k].piece];
            bool fresh = spans.empty();
            if (!fresh && keep) {
                // The size is tested before the block is accepted: a chunk from 0 to 10 does not
                // take a block ending at 17 when cells are 16 wide. A block larger than a cell
                // still gets a chunk, as the first block is not measured.
                Aabb grown = spans.back().box;
                grown.Include(piece.box);
                const glm::vec3 size = grown.max - grown.min;
                fresh = size.x > cellSize || size.y > cellSize || size.z > cellSize;
            } else if (!fresh) {
                // The spans are empty at k = 0, so k - 1 is valid here.
                fresh = order[k].code != order[k - 1].code;
            }
            if (fresh) spans.push_back({piece.box, static_cast<std::uint32_t>(to.size()), 0, false});
            Span& span = spans.back();
            span.box.Include(piece.box);
            // Both ends are clipped to the bucket, so a piece starting past its end copies
            // nothing.
            const auto end = std::min<std::size_t>(from.size(), std::size_t{piece.first} + piece.count);
            to.insert(to.end(),
                      from.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(piece.first, end)),
                      from.begin() + static_cast<std::ptrdiff_t>(end));
            span.count = static_cast<std::uint32_t>(to.size()) - span.first;
            span.glows = span.glows || piece.glows;
        }
        // Indices that no piece covered are dropped by this swap.
        buckets[b].indices.swap(to);
    }
}

void StaticChunks::Select(const Frustum& frustum, const glm::vec3& eye, float fogFull,
                          const std::vector<bool>& fogProof, std::size_t maxDraws, std::vector<Run>& runs) {
    runs.clear();
    gaps_.clear();
    for (std::uint32_t b = 0; b < spans_.size(); ++b) {
        const bool proof = b < fogProof.size() && fogProof[b];
        // Merging looks back no further than this, so a run never crosses into another bucket.
        const std::size_t firstRun = runs.size();
        for (const Span& span : spans_[b]) {
            if (!frustum.Intersects(span.box)) continue;
            const float distance = span.box.DistanceTo(eye);
            if (!proof && !span.glows && distance > fogFull) continue;
            if (runs.size() > firstRun) {
                Run& last = runs.back();
                const std::uint32_t end = last.first + last.count;
                // Spans are visited in index order, so touching ones extend the run at no extra
                // draw.
                if (end == span.first) {
                    last.count += span.count;
                    last.nearest = std::min(last.nearest, distance);
                    continue;
                }
                // The size of runs is the index of the run pushed next. A run ending at 300
                // followed by a span at 360 records a gap of 60. A bucket's first run gets no gap.
                gaps_.push_back({span.first - end, static_cast<std::uint32_t>(runs.size())});
            }
            runs.push_back({b, span.first, span.count, distance});
        }
    }
    // Join needs at least one run too many and one gap, or its `close - 1` would wrap. It must
    // also come before the sorting below, which breaks the index order that the gaps refer to.
    if (runs.size() > maxDraws && !gaps_.empty()) Join(maxDraws, runs);
    // Front to back: a few runs to sort, each a draw.
    const auto seeThrough = std::stable_partition(runs.begin(), runs.end(), [this](const Run& r) {
        return r.bucket >= keepOrder_.size() || !keepOrder_[r.bucket];
    });
    std::sort(runs.begin(), seeThrough, [](const Run& a, const Run& b) {
        return a.nearest != b.nearest ? a.nearest < b.nearest : a.first < b.first;
    });
}

void StaticChunks::Join(std::size_t maxDraws, std::vector<Run>& runs) {
    // Join across the smallest gaps until the draws fit.
    const std::size_t close = std::min(runs.size() - maxDraws, gaps_.size());
    // Only the set of smallest gaps matters, not their order, so a partial sort is enough.
    std::nth_element(
        gaps_.begin(), gaps_.begin() + static_cast<std::ptrdiff_t>(close - 1), gaps_.end(),
        [](const Gap& a, const Gap& b) { return a.size != b.size ? a.size < b.size : a.before < b.before; });
    joined_.assign(runs.size(), 0);
    for (std::size_t k = 0; k < close; ++k) joined_[gaps_[k].before] = 1;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (joined_[i]) {
            // Run 0 has no gap before it and is kept, so `kept` is at least 1 here. In a chain of
            // joins this is the run already widened.
            Run& previous = runs[kept - 1];
            // Counts up to the end of the joined run, hidden indices included: 0 to 300 joined
            // with 360 to 420 draws 420.
            previous.count = runs[i].first + runs[i].count - previous.first;
            previous.nearest = std::min(previous.nearest, runs[i].nearest);
        } else {
            runs[kept++] = runs[i];
        }
    }
    runs.resize(kept);
}

}  // namespace engine::render
