/*
 * Holds the table of course blocks and derives from it what the renderer needs. BlockLooks turns
 * each row's tiles into atlas coordinates and picks a bucket, and BlockBucketMaterials supplies
 * the material for each bucket number. The table and the looks are built once, on first use, and
 * share the order of BlockMaterial.
 */
#include "game/art/block_catalog.h"

#include "game/art/atlas_layout.h"

namespace game::art {

namespace {
using M = BlockMaterial;
using T = BlockTile;
}  // namespace

const std::vector<BlockInfo>& Blocks() {
    // Rows must stand in the order of BlockMaterial, because Block looks them up by position and
    // does not compare the id. A row out of place would give one block another's tiles and glow.
    static const std::vector<BlockInfo> blocks = {
        {M::Grass, "grass", T::GrassTop, T::GrassSide, T::Dirt},
        {M::Dirt, "dirt", T::Dirt, T::Dirt, T::Dirt},
        {M::Stone, "stone", T::Stone, T::Stone, T::Stone},
        {M::Wood, "wood", T::WoodTop, T::WoodSide, T::WoodTop},
        {M::Planks, "planks", T::Planks, T::Planks, T::Planks},
        {M::Sand, "sand", T::Sand, T::Sand, T::Sand},
        {M::Snow, "snow", T::Snow, T::SnowSide, T::Dirt},
        {M::Ice, "ice", T::Ice, T::Ice, T::Ice, true},
        {M::Brick, "brick", T::Brick, T::Brick, T::Brick},
        {M::Lava, "lava", T::Lava, T::Lava, T::Lava, false, 1.0f},
        {M::Magma, "magma", T::Magma, T::Magma, T::Magma, false, 0.55f},
        {M::Water, "water", T::Water, T::Water, T::Water, true, 0.15f},
        {M::Glass, "glass", T::Glass, T::Glass, T::Glass, true},
        {M::Gold, "gold", T::Gold, T::Gold, T::Gold, false, 0.12f},
        {M::DarkStone, "dark stone", T::DarkStone, T::DarkStone, T::DarkStone},
        {M::Bounce, "bounce", T::BounceTop, T::BounceSide, T::BounceSide, false, 0.1f},
        {M::Finish, "finish", T::FinishTop, T::FinishSide, T::FinishSide, false, 0.15f},
        {M::Checkpoint, "checkpoint", T::CheckpointTop, T::CheckpointSide, T::CheckpointSide, false, 0.2f},
        {M::Cobble, "cobble", T::Cobble, T::Cobble, T::Cobble},
        {M::Leaves, "leaves", T::Leaves, T::Leaves, T::Leaves},
        {M::Clay, "clay", T::Clay, T::Clay, T::Clay},
        {M::Metal, "metal", T::Metal, T::Metal, T::Metal},
        {M::Crystal, "crystal", T::Crystal, T::Crystal, T::Crystal, false, 0.35f},
        {M::MossyStone, "mossy stone", T::MossyStone, T::MossyStone, T::MossyStone},
        {M::Sandstone, "sandstone", T::SandstoneTop, T::SandstoneSide, T::SandstoneTop},
        {M::Wool, "wool", T::Wool, T::Wool, T::Wool},
    };
    return blocks;
}

const BlockInfo& Block(BlockMaterial id) {
    const auto& all = Blocks();
    // A negative id turns into a huge unsigned number, so the single upper check below catches
    // both ends and falls back to grass.
    const auto i = static_cast<std::size_t>(id);
    return i < all.size() ? all[i] : all[0];
}

const std::vector<engine::render::BlockLook>& BlockLooks() {
    static const std::vector<engine::render::BlockLook> looks = [] {
        std::vector<engine::render::BlockLook> out;
        for (const BlockInfo& b : Blocks()) {
            engine::render::BlockLook look;
            // SnowSide is tile 9, so column 1 and row 1: its picture starts at texel (22, 22), and
            // u runs from 22/160 = 0.1375 to 38/160 = 0.2375.
            const glm::vec4 top = TileAtlas::Uv(static_cast<int>(b.top));
            const glm::vec4 side = TileAtlas::Uv(static_cast<int>(b.side));
            const glm::vec4 bottom = TileAtlas::Uv(static_cast<int>(b.bottom));
            // Slots 2 and 3 take the top and bottom pictures; the other four share the side
            // picture.
            look.faceUv = {side, side, top, bottom, side, side};
            look.bucket = b.transparent ? kTransparentBucket : kOpaqueBucket;
            look.opaque = !b.transparent;
            look.glow = b.glow;
            out.push_back(look);
        }
        return out;
    }();
    return looks;
}

// The position in the returned list is the bucket number, so opaque must stay first. Each call
// makes two new materials; nothing is cached here.
std::vector<engine::render::MaterialPtr> BlockBucketMaterials() {
    auto texture = engine::render::Texture::Load(kBlocksAtlas);
    auto opaque = std::make_shared<engine::render::Material>();
    opaque->name = "blocks";
    opaque->texture = texture;
    auto clear = std::make_shared<engine::render::Material>();
    clear->name = "blocks (see-through)";
    clear->texture = texture;
    clear->blend = engine::render::BlendMode::Alpha;
    return {opaque, clear};
}

}  // namespace game::art
