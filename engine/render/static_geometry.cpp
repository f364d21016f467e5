#include "engine/render/static_geometry.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>

namespace engine::render {

namespace {

// Face planes are keyed on a grid fine enough for course coordinates (1/64 unit) so that
// float noise in authored positions never splits a plane.
constexpr float kQuantum = 64.0f;

// Cells are indexed by int: a block beyond this reach (or not finite) would overflow the
// conversion, so it is left out rather than drawn wrong.
constexpr float kWorldReach = 1.0e6f;
bool InWorld(const StaticBlock& b) {
    for (int k = 0; k < 3; ++k)
        if (!(std::abs(b.min[k]) <= kWorldReach) || !(std::abs(b.max[k]) <= kWorldReach) ||
            b.min[k] > b.max[k])
            return false;
    return true;
}

std::int64_t Q(float v) {
    return static_cast<std::int64_t>(std::llround(v * kQuantum));
}

struct FaceRef {
    std::uint32_t block;
    glm::vec2 min, max;  // the face's rectangle in the plane's two other axes
};

// A key for (axis, side, plane coordinate, integer cell in the plane).
struct CellKey {
    std::int64_t plane;
    std::int32_t a, b;
    std::uint8_t axisSide;
    bool operator==(const CellKey&) const = default;
};
struct CellHash {
    std::size_t operator()(const CellKey& k) const {
        std::uint64_t h = static_cast<std::uint64_t>(k.plane) * 0x9E3779B97F4A7C15ull;
        h ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.a)) + 0x632BE59BD9B4E019ull + (h << 6) +
              (h >> 2));
        h ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.b)) + 0x85157AF5ull + (h << 6) +
              (h >> 2));
        return static_cast<std::size_t>(h ^ k.axisSide);
    }
};

void PlaneAxes(int axis, int& a, int& b) {
    a = axis == 0 ? 1 : 0;
    b = axis == 2 ? 1 : 2;
}

// A tiled face is split into unit quads along its picture's right (ri) and up (ui) axes:
// nr by nu of them. Same face axes as AppendBoxFace.
struct UnitTiles {
    int ri = 0, ui = 1;
    int nr = 1, nu = 1;
};
UnitTiles TilesOf(const StaticBlock& block, int face) {
    const glm::vec3 size = block.max - block.min;
    const glm::vec3 n = FaceNormal(face);
    const glm::vec3 up = face / 2 == 1 ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 right = glm::cross(up, -n);
    UnitTiles t;
    t.ri = std::abs(right.x) > 0.5f ? 0 : std::abs(right.y) > 0.5f ? 1 : 2;
    t.ui = std::abs(up.x) > 0.5f ? 0 : std::abs(up.y) > 0.5f ? 1 : 2;
    t.nr = std::max(1, static_cast<int>(std::lround(size[t.ri])));
    t.nu = std::max(1, static_cast<int>(std::lround(size[t.ui])));
    return t;
}

}  // namespace

StaticGeometryBuilder::Result StaticGeometryBuilder::Build(const std::vector<StaticBlock>& blocks,
                                                           const std::vector<BlockLook>& looks,
                                                           int bucketCount) {
    Result result;
    result.buckets.resize(static_cast<std::size_t>(std::max(bucketCount, 1)));
    static const BlockLook kFallback{};
    auto lookOf = [&](const StaticBlock& b) -> const BlockLook& {
        return b.look >= 0 && static_cast<std::size_t>(b.look) < looks.size()
                   ? looks[static_cast<std::size_t>(b.look)]
                   : kFallback;
    };

    // Index every face by the unit cells of its plane it overlaps. A face can only be hidden
    // by a face on the same plane that faces the other way and contains its centre.
    // Each cell heads a singly linked list through `refs` (no allocation per cell).
    std::vector<FaceRef> refs;
    std::vector<std::uint32_t> next;
    refs.reserve(blocks.size() * 6);
    next.reserve(blocks.size() * 6);
    std::unordered_map<CellKey, std::uint32_t, CellHash> cells;
    cells.reserve(blocks.size() * 8);
    constexpr std::uint32_t kEnd = 0xFFFFFFFFu;
    for (std::uint32_t i = 0; i < blocks.size(); ++i) {
        const StaticBlock& block = blocks[i];
        if (!InWorld(block)) continue;
        for (int face = 0; face < kBoxFaces; ++face) {
            const int axis = face / 2;
            const bool positive = face % 2 == 0;
            int a, b;
            PlaneAxes(axis, a, b);
            const float plane = positive ? block.max[axis] : block.min[axis];
            FaceRef ref{i, {block.min[a], block.min[b]}, {block.max[a], block.max[b]}};
            const int a0 = static_cast<int>(std::floor(ref.min.x)),
                      a1 = static_cast<int>(std::ceil(ref.max.x));
            const int b0 = static_cast<int>(std::floor(ref.min.y)),
                      b1 = static_cast<int>(std::ceil(ref.max.y));
            const auto axisSide = static_cast<std::uint8_t>(face);
            for (int ca = a0; ca < std::max(a1, a0 + 1); ++ca)
                for (int cb = b0; cb < std::max(b1, b0 + 1); ++cb) {
                    auto [it, fresh] = cells.try_emplace(CellKey{Q(plane), ca, cb, axisSide}, kEnd);
                    refs.push_back(ref);
                    next.push_back(it->second);
                    it->second = static_cast<std::uint32_t>(refs.size() - 1);
                }
        }
    }

    // First which faces show and how many quads each bucket takes, so each bucket's mesh is
    // sized once: grown by doubling, a course of wide tiled blocks touched three times the
    // memory it ends with.
    std::vector<std::uint8_t> hiddenFaces(blocks.size(), 0);  // bit per face
    std::vector<std::size_t> quads(result.buckets.size(), 0);
    auto bucketOf = [&](const BlockLook& look) {
        return static_cast<std::size_t>(std::clamp(look.bucket, 0, std::max(bucketCount, 1) - 1));
    };
    for (std::uint32_t i = 0; i < blocks.size(); ++i) {
        const StaticBlock& block = blocks[i];
        if (!InWorld(block)) continue;
        const BlockLook& look = lookOf(block);
        for (int face = 0; face < kBoxFaces; ++face) {
            const int axis = face / 2;
            const bool positive = face % 2 == 0;
            int a, b;
            PlaneAxes(axis, a, b);
            const float plane = positive ? block.max[axis] : block.min[axis];
            const glm::vec2 fmin{block.min[a], block.min[b]}, fmax{block.max[a], block.max[b]};
            const glm::vec2 centre = (fmin + fmax) * 0.5f;
            const int opposite = positive ? face + 1 : face - 1;
            const CellKey key{Q(plane), static_cast<int>(std::floor(centre.x)),
                              static_cast<int>(std::floor(centre.y)), static_cast<std::uint8_t>(opposite)};
            bool hidden = false;
            if (auto it = cells.find(key); it != cells.end()) {
                constexpr float eps = 1.0f / kQuantum;
                for (std::uint32_t k = it->second; k != kEnd; k = next[k]) {
                    const FaceRef& other = refs[k];
                    if (other.block == i) continue;
                    const StaticBlock& ob = blocks[other.block];
                    const BlockLook& olook = lookOf(ob);
                    if (!olook.opaque && ob.look != block.look) continue;
                    if (other.min.x <= fmin.x + eps && other.min.y <= fmin.y + eps &&
                        other.max.x >= fmax.x - eps && other.max.y >= fmax.y - eps) {
                        hidden = true;
                        break;
                    }
                }
            }
            if (hidden) {
                hiddenFaces[i] = static_cast<std::uint8_t>(hiddenFaces[i] | (1u << face));
                ++result.facesCulled;
                continue;
            }
            ++result.facesKept;
            const UnitTiles tiles = look.tilePerUnit ? TilesOf(block, face) : UnitTiles{};
            quads[bucketOf(look)] += static_cast<std::size_t>(tiles.nr) * static_cast<std::size_t>(tiles.nu);
        }
    }
    // No more use for the face index: let it go before the meshes grow.
    std::vector<FaceRef>().swap(refs);
    std::vector<std::uint32_t>().swap(next);
    decltype(cells)().swap(cells);

    for (std::size_t k = 0; k < result.buckets.size(); ++k) {
        result.buckets[k].vertices.reserve(quads[k] * 4);
        result.buckets[k].indices.reserve(quads[k] * 6);
    }
    result.spans.resize(blocks.size());
    for (std::uint32_t i = 0; i < blocks.size(); ++i) {
        const StaticBlock& block = blocks[i];
        if (!InWorld(block)) continue;
        const BlockLook& look = lookOf(block);
        const auto color = ToBytes(look.color);
        const auto glow = static_cast<std::uint8_t>(std::clamp(look.glow, 0.0f, 1.0f) * 255.0f);
        const std::size_t bucket = bucketOf(look);
        MeshData& mesh = result.buckets[bucket];
        const auto first = static_cast<std::uint32_t>(mesh.indices.size());
        for (int face = 0; face < kBoxFaces; ++face) {
            if (hiddenFaces[i] & (1u << face)) continue;
            const glm::vec4 uv = look.faceUv[static_cast<std::size_t>(face)];
            const UnitTiles tiles = look.tilePerUnit ? TilesOf(block, face) : UnitTiles{};
            if (tiles.nr == 1 && tiles.nu == 1) {
                AppendBoxFace(mesh, block.min, block.max, face, uv, color, glow);
                continue;
            }
            // Repeat the tile once per unit by splitting the face into unit quads; course
            // blocks are mostly unit-sized, so this rarely adds triangles.
            const glm::vec3 size = block.max - block.min;
            const int ri = tiles.ri, ui = tiles.ui;
            for (int r = 0; r < tiles.nr; ++r)
                for (int u = 0; u < tiles.nu; ++u) {
                    glm::vec3 mn = block.min, mx = block.max;
                    mn[ri] = block.min[ri] + size[ri] * static_cast<float>(r) / static_cast<float>(tiles.nr);
                    mx[ri] =
                        block.min[ri] + size[ri] * static_cast<float>(r + 1) / static_cast<float>(tiles.nr);
                    mn[ui] = block.min[ui] + size[ui] * static_cast<float>(u) / static_cast<float>(tiles.nu);
                    mx[ui] =
                        block.min[ui] + size[ui] * static_cast<float>(u + 1) / static_cast<float>(tiles.nu);
                    AppendBoxFace(mesh, mn, mx, face, uv, color, glow);
                }
        }
        result.spans[i] = {static_cast<std::uint32_t>(bucket), first,
                           static_cast<std::uint32_t>(mesh.indices.size()) - first};
    }
    return result;
}

namespace {
std::int64_t ColumnKey(int x, int z) {
    return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::int64_t>(static_cast<std::uint32_t>(z));
}
}  // namespace

// The merged meshes, cut into chunks; the chunks reorder each bucket's indices, so a rebuild
// after a lost context goes through here too.
void StaticGeometry::BuildMeshes() {
    result_ = StaticGeometryBuilder::Build(input_, looks_, bucketCount_);
    std::vector<StaticChunks::Piece> pieces;
    pieces.reserve(input_.size());
    for (std::size_t i = 0; i < input_.size(); ++i) {
        const StaticGeometryBuilder::Result::Span& span = result_.spans[i];
        if (span.count == 0) continue;
        const int look = input_[i].look;
        const bool glows = look >= 0 && static_cast<std::size_t>(look) < looks_.size() &&
                           looks_[static_cast<std::size_t>(look)].glow > 0.0f;
        pieces.push_back({{input_[i].min, input_[i].max}, span.bucket, span.first, span.count, glows});
    }
    // See-through buckets blend in the order they are drawn: keep the course's.
    std::vector<bool> keepOrder(result_.buckets.size(), false);
    for (std::size_t b = 0; b < keepOrder.size() && b < materials.size(); ++b)
        keepOrder[b] = materials[b] && materials[b]->transparent();
    chunks_.Build(pieces, result_.buckets, keepOrder);
    fogProof_.assign(result_.buckets.size(), false);
    for (std::size_t b = 0; b < fogProof_.size() && b < materials.size(); ++b)
        fogProof_[b] = materials[b] && materials[b]->glow > 0.0f;
}

void StaticGeometry::SetBlocks(const std::vector<StaticBlock>& blocks, const std::vector<BlockLook>& looks) {
    bucketCount_ = static_cast<int>(std::max<std::size_t>(materials.size(), 1));
    looks_ = looks;
    input_ = blocks;
    BuildMeshes();
    blocks_.clear();
    for (const StaticBlock& b : blocks)
        if (InWorld(b)) blocks_.push_back(b);
    columns_.clear();
    wide_.clear();
    for (std::uint32_t i = 0; i < blocks_.size(); ++i) {
        const StaticBlock& b = blocks_[i];
        const int x0 = static_cast<int>(std::floor(b.min.x)), x1 = static_cast<int>(std::ceil(b.max.x));
        const int z0 = static_cast<int>(std::floor(b.min.z)), z1 = static_cast<int>(std::ceil(b.max.z));
        if (static_cast<std::int64_t>(x1 - x0) * (z1 - z0) > 256) {
            wide_.push_back(i);
            continue;
        }
        for (int x = x0; x < x1; ++x)
            for (int z = z0; z < z1; ++z) columns_[ColumnKey(x, z)].push_back(i);
    }
    dirty_ = true;
    meshesFreed_ = false;
    static std::atomic<std::uint64_t> revisions{0};
    revision_ = ++revisions;
}

std::optional<float> StaticGeometry::GroundBelow(const glm::vec3& p) const {
    std::optional<float> best;
    auto consider = [&](std::uint32_t i) {
        const StaticBlock& b = blocks_[i];
        if (p.x < b.min.x || p.x > b.max.x || p.z < b.min.z || p.z > b.max.z || b.max.y > p.y + 0.05f) return;
        if (!best || b.max.y > *best) best = b.max.y;
    };
    if (auto it =
            columns_.find(ColumnKey(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.z))));
        it != columns_.end())
        for (std::uint32_t i : it->second) consider(i);
    for (std::uint32_t i : wide_) consider(i);
    return best;
}

std::vector<StaticGeometry::GpuBucket>& StaticGeometry::GpuBuckets() {
    bool lost = false;
    for (const GpuBucket& b : gpu_) lost = lost || !b.mesh || !b.mesh->uploaded();
    if (dirty_ || lost) {
        // The meshes were let go after the last upload: a lost context builds them again from
        // the same blocks and looks.
        if (!holdsMeshes()) BuildMeshes();
        gpu_.resize(result_.buckets.size());
        for (std::size_t i = 0; i < result_.buckets.size(); ++i) {
            if (!gpu_[i].mesh) gpu_[i].mesh = std::make_unique<Mesh>();
            gpu_[i].mesh->Upload(result_.buckets[i], false);
            gpu_[i].material = i < materials.size() ? materials[i] : nullptr;
        }
        dirty_ = false;
        // On the GPU now; a course's merged meshes are megabytes the CPU has no more use for.
        for (MeshData& bucket : result_.buckets) bucket = MeshData{};
        meshesFreed_ = true;
    }
    return gpu_;
}

void StaticGeometry::Cull(const Frustum& frustum, const glm::vec3& eye, float fogFull, std::size_t maxDraws) {
    chunks_.Select(frustum, eye, fogFull, fogProof_, maxDraws, visible_);
}

}  // namespace engine::render
