#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/static_chunks.h"
#include "engine/scene/behaviour.h"

namespace engine::render {

// How one kind of block is painted: the atlas rectangle of each face (u0, v0, u1, v1),
// which merged material (bucket) it goes into, and whether it hides its neighbours' faces.
struct BlockLook {
    std::array<glm::vec4, kBoxFaces> faceUv{};
    glm::vec4 color{1.0f};
    int bucket = 0;      // index into the builder's materials
    bool opaque = true;  // an opaque block hides any face pressed against it
    float glow = 0.0f;
    // Tile the picture once per world unit instead of stretching it over the whole face.
    bool tilePerUnit = true;
};

// An axis-aligned block of the course: its box in world units and its look.
struct StaticBlock {
    glm::vec3 min{0.0f};
    glm::vec3 max{1.0f};
    int look = 0;
};

// Merges the blocks of a course into one mesh per material bucket, leaving out every face
// pressed flat against a neighbour that covers it whole and hides it: an opaque block, or a
// block of the same look (water next to water shows no inner wall).
// NOTE: a face covered only by several smaller neighbours together is kept; courses are
// built on a unit grid, where that never happens.
class StaticGeometryBuilder {
  public:
    struct Result {
        std::vector<MeshData> buckets;  // one per bucket, in bucket order
        std::size_t facesKept = 0;
        std::size_t facesCulled = 0;
        // Per block, in the order given: the indices its faces take in its bucket.
        struct Span {
            std::uint32_t bucket = 0, first = 0, count = 0;
        };
        std::vector<Span> spans;
    };

    static Result Build(const std::vector<StaticBlock>& blocks, const std::vector<BlockLook>& looks,
                        int bucketCount);
};

// The merged course geometry as a scene behaviour: it draws every bucket with its material,
// cut into chunks so that only the ones in view are drawn.
class StaticGeometry : public scene::Behaviour {
  public:
    // Draws of the course geometry a frame may make: with models, sprites, sky and text a
    // frame stays well under 40.
    static constexpr std::size_t kMaxDraws = 12;

    std::vector<MaterialPtr> materials;  // one per bucket

    void SetBlocks(const std::vector<StaticBlock>& blocks, const std::vector<BlockLook>& looks);
    // The merged meshes until the renderer has uploaded them (then empty, the counts kept).
    const StaticGeometryBuilder::Result& result() const { return result_; }
    bool holdsMeshes() const { return !meshesFreed_; }
    const std::vector<StaticBlock>& blocks() const { return blocks_; }
    // Changes with every SetBlocks, of any course in the run: equal revisions, the same course.
    std::uint64_t revision() const { return revision_; }

    // The top of the highest block under `point` (its x and z inside the block, its top no
    // higher than the point), for the shadows under characters.
    std::optional<float> GroundBelow(const glm::vec3& point) const;

    // For the renderer: GPU meshes, uploaded on first use after a change.
    struct GpuBucket {
        std::unique_ptr<Mesh> mesh;
        MaterialPtr material;
    };
    std::vector<GpuBucket>& GpuBuckets();
    // Picks the index runs of GpuBuckets() a camera at `eye` seeing `frustum` must draw, in at
    // most `maxDraws` runs, the sky's fog being full from `fogFull` on; visibleRuns() holds
    // them until the next call.
    void Cull(const Frustum& frustum, const glm::vec3& eye, float fogFull, std::size_t maxDraws = kMaxDraws);
    const std::vector<StaticChunks::Run>& visibleRuns() const { return visible_; }
    const StaticChunks& chunks() const { return chunks_; }

  private:
    void BuildMeshes();
    StaticGeometryBuilder::Result result_;
    std::vector<StaticBlock> blocks_;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> columns_;  // unit (x, z) cell -> blocks
    std::vector<std::uint32_t> wide_;  // blocks too wide to list per cell
    std::vector<GpuBucket> gpu_;
    std::vector<StaticBlock> input_;  // what SetBlocks was given, to build the meshes again
    std::vector<BlockLook> looks_;
    int bucketCount_ = 1;
    StaticChunks chunks_;
    std::vector<StaticChunks::Run> visible_;
    std::vector<bool> fogProof_;  // per bucket: its material glows through the fog
    bool dirty_ = false;
    bool meshesFreed_ = false;
    std::uint64_t revision_ = 0;
};

}  // namespace engine::render
