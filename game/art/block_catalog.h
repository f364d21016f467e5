#pragma once
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/static_geometry.h"

namespace game::art {

// Every kind of course block. The order is the id a course file stores: append only.
enum class BlockMaterial {
    Grass,
    Dirt,
    Stone,
    Wood,
    Planks,
    Sand,
    Snow,
    Ice,
    Brick,
    Lava,
    Magma,
    Water,
    Glass,
    Gold,
    DarkStone,
    Bounce,
    Finish,
    Checkpoint,
    Cobble,
    Leaves,
    Clay,
    Metal,
    Crystal,
    MossyStone,
    Sandstone,
    Wool,
    Count
};
inline constexpr int kBlockMaterialCount = static_cast<int>(BlockMaterial::Count);

// Tiles of the blocks atlas; one picture each (a block uses up to three: top, side, bottom).
enum class BlockTile {
    GrassTop,
    GrassSide,
    Dirt,
    Stone,
    WoodSide,
    WoodTop,
    Planks,
    Sand,
    Snow,
    SnowSide,
    Ice,
    Brick,
    Lava,
    Magma,
    Water,
    Glass,
    Gold,
    DarkStone,
    BounceTop,
    BounceSide,
    FinishTop,
    FinishSide,
    CheckpointTop,
    CheckpointSide,
    Cobble,
    Leaves,
    Clay,
    Metal,
    Crystal,
    MossyStone,
    SandstoneTop,
    SandstoneSide,
    Wool,
    Count
};

struct BlockInfo {
    BlockMaterial id;
    std::string_view name;
    BlockTile top, side, bottom;
    bool transparent = false;
    float glow = 0.0f;
};

const BlockInfo& Block(BlockMaterial id);
const std::vector<BlockInfo>& Blocks();

// Buckets of the merged course geometry: 0 opaque blocks, 1 see-through ones.
inline constexpr int kOpaqueBucket = 0;
inline constexpr int kTransparentBucket = 1;
// The looks the static geometry builder needs, indexed by BlockMaterial.
const std::vector<engine::render::BlockLook>& BlockLooks();
// The materials of the two buckets, sharing the blocks atlas.
std::vector<engine::render::MaterialPtr> BlockBucketMaterials();

}  // namespace game::art
