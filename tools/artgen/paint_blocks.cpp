// The block atlas: every course material as a 16-texel tile. Clean, bright pixel art that
// reads at a glance on a phone: flat colour fields, a little noise, bold seams.
#include <cmath>

#include "game/art/atlas_layout.h"
#include "game/art/block_catalog.h"
#include "tools/artgen/painters.h"

namespace tools::artgen {

using game::art::BlockTile;
using game::art::TileAtlas;

// Blends per-texel grain with smooth patches. The weights 0.6 and 0.4 add up to 1, so n stays in
// the range of its two sources, and n = 0.5 leaves the base colour as it is. With amount 0.12, n =
// 0 gives a factor of 0.88 and n = 1 gives 1.12.
void Tile::Noisy(Rgba base, float amount, int seed) const {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Steps of 0.35 stretch one noise cell over about three texels. The seed is moved by 7
            // so the patches don't follow the grain.
            const float n = Hash(x, y, seed) * 0.6f + ValueNoise(x * 0.35f, y * 0.35f, seed + 7) * 0.4f;
            P(x, y, Shade(base, 1.0f + (n - 0.5f) * 2.0f * amount));
        }
}

namespace {

// Also the ground layer for the grass and snow sides, which paint their band over it.
void Dirt(const Tile& t, int seed) {
    t.Noisy(Hex(0x9A6A3F), 0.12f, seed);
    for (int k = 0; k < 7; ++k) {
        // Scaling by 15, not 16, leaves room for the neighbours at x + 1 and y + 1: a hash below 1
        // gives at most 14.
        const int x = static_cast<int>(Hash(k, 1, seed) * 15), y = static_cast<int>(Hash(k, 2, seed) * 15);
        t.P(x, y, Hex(0x6E4627));
        t.P(x + 1, y, Hex(0x7B5030));
        t.P(x, y + 1, Hex(0xB78656));
    }
}

// Covers only the top rows, so whatever lies below has to be painted first.
void GrassBand(const Tile& t, Rgba top, int seed) {
    for (int x = 0; x < Tile::N; ++x) {
        // For a hash below 1 the depth is 3, 4 or 5, chosen per column, which gives the band a
        // ragged lower edge.
        const int depth = 3 + static_cast<int>(Hash(x, 0, seed) * 3.0f);
        for (int y = 0; y < depth; ++y) t.P(x, y, Shade(top, 0.95f + Hash(x, y, seed + 3) * 0.12f));
        // One darker texel under each column works as the band's shadow, so at most rows 0 to 5
        // are touched.
        t.P(x, depth, Shade(top, 0.72f));
    }
}

void Stone(const Tile& t, Rgba base, int seed) {
    t.Noisy(base, 0.08f, seed);
    // A couple of bold cracks.
    int x = 3, y = 2;
    // The crack goes down one row a step and drifts right at random. It covers rows 2 to 7 and at
    // most reaches column 8, so it can't leave the tile.
    for (int k = 0; k < 6; ++k) {
        t.P(x, y, Shade(base, 0.68f));
        x += Hash(k, 3, seed) > 0.5f ? 1 : 0;
        ++y;
    }
    // The second crack drifts left instead: rows 9 to 13, column 7 at the furthest.
    x = 11, y = 9;
    for (int k = 0; k < 5; ++k) {
        t.P(x, y, Shade(base, 0.68f));
        x -= Hash(k, 4, seed) > 0.5f ? 1 : 0;
        ++y;
    }
    for (int k = 0; k < 5; ++k)
        t.P(static_cast<int>(Hash(k, 9, seed) * 16), static_cast<int>(Hash(k, 8, seed) * 16),
            Shade(base, 1.18f));
}

// Each texel takes the tone of its nearest point, or the edge colour where two points are almost
// equally near. count must not exceed 12, the size of the point arrays; the callers pass 6, 7 and
// 9.
void Cells(const Tile& t, Rgba fill, Rgba edge, int seed, int count, float light) {
    // Voronoi patches: cobbles, magma crust, crystal facets.
    float px[12], py[12];
    for (int k = 0; k < count; ++k) {
        px[k] = Hash(k, 11, seed) * 16.0f;
        py[k] = Hash(k, 12, seed) * 16.0f;
    }
    for (int y = 0; y < Tile::N; ++y)
        for (int x = 0; x < Tile::N; ++x) {
            float best = 1e9f, second = 1e9f;
            int id = 0;
            for (int k = 0; k < count; ++k)
                for (int wy = -1; wy <= 1; ++wy)
                    for (int wx = -1; wx <= 1; ++wx) {
                        const float dx =
                            static_cast<float>(x) + 0.5f - (px[k] + 16.0f * static_cast<float>(wx));
                        const float dy =
                            static_cast<float>(y) + 0.5f - (py[k] + 16.0f * static_cast<float>(wy));
                        const float d = std::sqrt(dx * dx + dy * dy);
                        if (d < best) {
                            // The old nearest becomes the runner-up before it is replaced; without
                            // this the border test would compare against a stale distance.
                            second = best;
                            best = d;
                            id = k;
                        } else if (d < second) {
                            second = d;
                        }
                    }
            // Halfway between two points the distances are equal, and their difference grows by 2
            // for each texel moved towards one of them, so 1.1 draws a line about one texel wide.
            const bool border = second - best < 1.1f;
            // Hashing the point's index, not the texel, gives the whole cell one tone.
            Rgba c = Shade(fill, 0.9f + Hash(id, 5, seed) * 0.25f);
            if (!border && best < 2.5f) c = Shade(c, light);
            t.P(x, y, border ? edge : c);
        }
}

// The square at the top left gets b, since 0 is even. cell must not be zero, and a size of 4 gives
// four squares a side, so the pattern carries on into the next tile.
void Checker(const Tile& t, Rgba a, Rgba b, int cell) {
    for (int y = 0; y < Tile::N; ++y)
        for (int x = 0; x < Tile::N; ++x) t.P(x, y, ((x / cell) + (y / cell)) % 2 ? a : b);
}

// Shades the colours already on the edges, so it must come after the rest of the tile's painting.
// Corners are shaded twice: top left by light both times, bottom right by dark both times, the
// other two by one of each.
void Bevel(const Tile& t, float light, float dark) {
    for (int i = 0; i < Tile::N; ++i) {
        t.P(i, 0, Shade(t.G(i, 0), light));
        t.P(0, i, Shade(t.G(0, i), light));
        t.P(i, 15, Shade(t.G(i, 15), dark));
        t.P(15, i, Shade(t.G(15, i), dark));
    }
}

void PaintTile(const Tile& t, BlockTile tile) {
    // Seeds lie 31 apart, while the painters add at most 7, so no two tiles share a noise pattern.
    // The seed follows the enum value, so reordering BlockTile changes the look of the tiles that
    // move.
    const int seed = static_cast<int>(tile) * 31 + 5;
    switch (tile) {
        case BlockTile::GrassTop:
            t.Noisy(Hex(0x6CC644), 0.1f, seed);
            for (int k = 0; k < 14; ++k)
                t.P(static_cast<int>(Hash(k, 1, seed) * 16), static_cast<int>(Hash(k, 2, seed) * 16),
                    k % 2 ? Hex(0x8BDB5A) : Hex(0x55A636));
            break;
        case BlockTile::GrassSide:
            Dirt(t, seed);
            GrassBand(t, Hex(0x6CC644), seed);
            break;
        case BlockTile::Dirt:
            Dirt(t, seed);
            break;
        case BlockTile::Stone:
            Stone(t, Hex(0xA3A8B2), seed);
            break;
        case BlockTile::WoodSide:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // Every fourth column is a full groove. The columns midway between get broken
                    // ones, and y / 3 keeps each dash three rows long.
                    const bool groove = (x % 4 == 0) || (x % 4 == 2 && Hash(x, y / 3, seed) > 0.7f);
                    t.P(x, y, Shade(Hex(0x8A5A36), groove ? 0.72f : 0.95f + Hash(x, y, seed) * 0.12f));
                }
            break;
        case BlockTile::WoodTop:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // Square rings around the centre, which lies between texels 7 and 8; doubling
                    // keeps the arithmetic whole. Column 0 gives 15 / 2 = 7, the bark, and columns
                    // 7 and 8 can give 0, the core.
                    const int ring = std::max(std::abs(2 * x - 15), std::abs(2 * y - 15)) / 2;
                    Rgba c = ring >= 7 ? Hex(0x7A4E2E) : (ring % 2 ? Hex(0xD6AE74) : Hex(0xC39559));
                    t.P(x, y, Shade(c, 0.96f + Hash(x, y, seed) * 0.08f));
                }
            break;
        case BlockTile::Planks:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const int board = y / 4;
                    // End joints alternate between columns 5 and 12 so they don't line up from
                    // board to board.
                    const int joint = (board % 2) ? 5 : 12;
                    const bool seam = y % 4 == 3 || x == joint;
                    // x / 3 stretches the grain into short streaks along the board, and odd boards
                    // are a little lighter.
                    Rgba c = Shade(Hex(0xCF9F5E), 0.93f + Hash(x / 3, y, seed) * 0.14f + (board % 2) * 0.03f);
                    t.P(x, y, seam ? Hex(0x8A6038) : c);
                }
            break;
        case BlockTile::Sand:
            t.Noisy(Hex(0xF2DC94), 0.07f, seed);
            for (int k = 0; k < 10; ++k)
                t.P(static_cast<int>(Hash(k, 1, seed) * 16), static_cast<int>(Hash(k, 2, seed) * 16),
                    Hex(0xD9BF72));
            break;
        case BlockTile::Snow:
            t.Noisy(Hex(0xF5FAFF), 0.03f, seed);
            for (int k = 0; k < 8; ++k)
                t.P(static_cast<int>(Hash(k, 1, seed) * 16), static_cast<int>(Hash(k, 2, seed) * 16),
                    Hex(0xD6E8FA));
            break;
        case BlockTile::SnowSide:
            Dirt(t, seed);
            GrassBand(t, Hex(0xF5FAFF), seed);
            break;
        case BlockTile::Ice:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // Diagonal glints where x + y is 0, 11 or 22, made two texels thick in the
                    // right part of the tile.
                    const bool streak = (x + y) % 11 == 0 || ((x + y) % 11 == 1 && x > 8);
                    t.P(x, y,
                        streak ? Hex(0xFFFFFF, 0.9f)
                               : Shade(Hex(0x9ED9F7, 0.78f), 0.95f + Hash(x, y, seed) * 0.08f));
                }
            // The frosted rim goes on last so it covers the streaks that reach the top and left
            // edges.
            for (int i = 0; i < 16; ++i) {
                t.P(i, 0, Hex(0xDFF4FF, 0.9f));
                t.P(0, i, Hex(0xDFF4FF, 0.9f));
            }
            break;
        case BlockTile::Brick:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const int row = y / 4;
                    // Odd rows shift by half a brick: upright joints fall in columns 7 and 15 on
                    // even rows, 3 and 11 on odd ones.
                    const int off = row % 2 ? 4 : 0;
                    const bool mortar = y % 4 == 3 || (x + off) % 8 == 7;
                    t.P(x, y,
                        mortar ? Hex(0xE6DACB)
                               : Shade(Hex(0xC4533F), 0.92f + Hash((x + off) / 8, row, seed) * 0.16f));
                }
            break;
        case BlockTile::Lava:
            // Molten bands between dark crust, on the diagonal like warning hatching: the
            // bands' light against the crust's dark reads as danger without its colour, and
            // neither the route's cobbles nor the magma's cells run that way. The bands wobble
            // with x - y and repeat every 8 texels of x + y, so tiles join without a seam.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // 0.3927 is about 2π / 16, so the sine completes one cycle in 16 texels and
                    // meets itself at the tile's edge.
                    const float wobble = std::sin(static_cast<float>(x - y) * 0.3927f) * 1.2f;
                    // Adding 8 before the second remainder keeps the band within 0 to 7 even for a
                    // negative sum, because % in C++ keeps the sign.
                    const int band = ((x + y + static_cast<int>(std::lround(wobble))) % 8 + 8) % 8;
                    // Mostly molten, so far off, where the bands blur, the lava still glows
                    // brighter than the route over it; the thin crust keeps the stripes bold.
                    Rgba c = band == 2 || band == 3   ? Hex(0xFFF3A6)
                             : band == 1 || band == 4 ? Hex(0xFFCF3A)
                             : band == 0 || band == 5 ? Hex(0xFF8C22)
                                                      : Hex(0x5A0E04);
                    // Only the crust, bands 6 and 7, gets these scattered embers.
                    if (band > 5 && Hash(x, y, seed) > 0.86f) c = Hex(0x8E240A);
                    t.P(x, y, c);
                }
            break;
        case BlockTile::Magma:
            Cells(t, Hex(0x4A2018), Hex(0xFF7A1A), seed, 7, 1.15f);
            break;
        case BlockTile::Water:
            // Two bold waves a tile: a white crest over a dark trough, lighter and darker than
            // the water itself, so they show whatever the colours look like.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const int row = WaveRow(x, y);
                    t.P(x, y,
                        row == 0   ? Hex(0xEAF8FF, 0.95f)
                        : row == 1 ? Hex(0x0E4F8E, 0.88f)
                                   : Shade(Hex(0x3DA5F4, 0.72f), 0.95f + Hash(x, y, seed) * 0.08f));
                }
            break;
        case BlockTile::Glass:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) t.P(x, y, Hex(0xDDF3FF, 0.16f));
            // The frame is drawn over the faint pane. At the two corners where white and blue
            // meet, the white write comes last.
            for (int i = 0; i < 16; ++i) {
                t.P(i, 0, Hex(0xFFFFFF, 0.95f));
                t.P(i, 15, Hex(0xBFE3F7, 0.95f));
                t.P(0, i, Hex(0xFFFFFF, 0.95f));
                t.P(15, i, Hex(0xBFE3F7, 0.95f));
            }
            for (int i = 3; i < 8; ++i) t.P(i, 10 - i, Hex(0xFFFFFF, 0.8f));
            // Shorter and fainter, this glint runs parallel to the first with one clear diagonal
            // between them (x + y is 12 against 10).
            for (int i = 4; i < 7; ++i) t.P(i + 2, 10 - i, Hex(0xFFFFFF, 0.6f));
            break;
        case BlockTile::Gold:
            t.Noisy(Hex(0xF8C93F), 0.05f, seed);
            for (int i = 2; i < 7; ++i) t.P(i, 8 - i, Hex(0xFFF4B8));
            for (int i = 9; i < 13; ++i) t.P(i, 20 - i, Hex(0xFFEB8A));
            Bevel(t, 1.3f, 0.78f);
            break;
        case BlockTile::DarkStone:
            t.Noisy(Hex(0x2F2A3E), 0.1f, seed);
            for (int k = 0; k < 9; ++k)
                t.P(static_cast<int>(Hash(k, 1, seed) * 16), static_cast<int>(Hash(k, 2, seed) * 16),
                    Hex(0x8C6BD8));
            Bevel(t, 1.25f, 0.7f);
            break;
        case BlockTile::BounceTop:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // Distance from the tile's centre in whole texels; ring % 4 < 2 then makes
                    // circles two texels wide, light in the middle.
                    const int ring = static_cast<int>(std::hypot(x - 7.5f, y - 7.5f));
                    t.P(x, y, ring % 4 < 2 ? Hex(0x9BF046) : Hex(0x4FC22F));
                }
            Bevel(t, 1.3f, 0.7f);
            break;
        case BlockTile::BounceSide:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // Over six columns the right side runs 1, 2, 3, 3, 2, 1, a zigzag three rows
                    // tall that repeats every six rows.
                    const bool zig = (y % 6) == (x % 6 < 3 ? x % 6 : 5 - x % 6) + 1;
                    t.P(x, y, zig ? Hex(0xFFF36B) : (y < 3 ? Hex(0x9BF046) : Hex(0x3E9C2A)));
                }
            break;
        case BlockTile::FinishTop:
            Checker(t, Hex(0x202028), Hex(0xFAFAFA), 4);
            break;
        case BlockTile::FinishSide:
            Checker(t, Hex(0x202028), Hex(0xFAFAFA), 4);
            // Solid rails two texels thick replace the checker's top and bottom rows.
            for (int x = 0; x < 16; ++x) {
                t.P(x, 0, Hex(0xFFC93C));
                t.P(x, 1, Hex(0xFFC93C));
                t.P(x, 14, Hex(0xFFC93C));
                t.P(x, 15, Hex(0xFFC93C));
            }
            break;
        case BlockTile::CheckpointTop:
            t.Noisy(Hex(0x2EC4B6), 0.04f, seed);
            // A plus sign two texels thick, from 3 to 12 both ways, which leaves an equal margin
            // of three texels on each side.
            for (int i = 3; i < 13; ++i) {
                t.P(i, 7, Hex(0xFFFFFF));
                t.P(i, 8, Hex(0xFFFFFF));
                t.P(7, i, Hex(0xFFFFFF));
                t.P(8, i, Hex(0xFFFFFF));
            }
            Bevel(t, 1.35f, 0.7f);
            break;
        case BlockTile::CheckpointSide:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) t.P(x, y, (y / 2) % 3 == 0 ? Hex(0x7FF0E0) : Hex(0x26A89C));
            Bevel(t, 1.3f, 0.7f);
            break;
        case BlockTile::Cobble:
            Cells(t, Hex(0x9AA0A8), Hex(0x5D626B), seed, 9, 1.12f);
            break;
        case BlockTile::Leaves:
            t.Noisy(Hex(0x3E9E3A), 0.14f, seed);
            for (int k = 0; k < 16; ++k) {
                const int x = static_cast<int>(Hash(k, 1, seed) * 15),
                          y = static_cast<int>(Hash(k, 2, seed) * 15);
                t.P(x, y, Hex(0x2A6E2A));
                t.P(x + 1, y, Hex(0x62C24E));
            }
            break;
        case BlockTile::Clay:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    t.P(x, y, Shade(Hex(0xD98059), 0.95f + ((y / 3) % 2) * 0.06f + Hash(x, y, seed) * 0.05f));
            break;
        case BlockTile::Metal:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    t.P(x, y, Shade(Hex(0xBAC3CE), 1.0f + (7.5f - static_cast<float>(y)) * 0.01f));
            for (int i = 0; i < 16; ++i) t.P(i, 8, Hex(0x8D96A3));
            // Four rivets, each with a shadow one texel down and right. The furthest shadow is at
            // 14, just inside the bevel on 15.
            for (const int c : {2, 13})
                for (const int r : {2, 13}) {
                    t.P(c, r, Hex(0xEEF2F6));
                    t.P(c + 1, r + 1, Hex(0x7C8592));
                }
            Bevel(t, 1.2f, 0.75f);
            break;
        case BlockTile::Crystal:
            Cells(t, Hex(0xA97BFF), Hex(0xE6D6FF), seed, 6, 1.3f);
            break;
        case BlockTile::MossyStone:
            Stone(t, Hex(0xA3A8B2), seed);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (ValueNoise(x * 0.3f, y * 0.3f, seed + 2) > 0.6f)
                        t.P(x, y, Shade(Hex(0x6BAF45), 0.9f + Hash(x, y, seed) * 0.2f));
            break;
        case BlockTile::SandstoneTop:
            t.Noisy(Hex(0xEBCB8B), 0.04f, seed);
            Bevel(t, 1.15f, 0.85f);
            break;
        case BlockTile::SandstoneSide:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const Rgba band = y < 4 ? Hex(0xF0D59C) : y < 10 ? Hex(0xE3BF7C) : Hex(0xD8AF6A);
                    t.P(x, y, Shade(band, 0.97f + Hash(x, y, seed) * 0.06f));
                }
            // A darker line on the first row of the middle layer marks the joint under the top
            // one.
            for (int x = 0; x < 16; ++x) t.P(x, 4, Hex(0xC99E5C));
            break;
        case BlockTile::Wool:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // The curls shift every two rows: columns 0, 5, 10, 15, then 2, 7, 12, then 4,
                    // 9, 14, so they don't stack into stripes.
                    const bool curl = ((x + (y / 2) * 3) % 5 == 0);
                    t.P(x, y, Shade(Hex(0xF4F1EA), curl ? 0.88f : 0.98f + Hash(x, y, seed) * 0.04f));
                }
            break;
        // Count is the number of tiles, not a tile. There is no default label, so a new BlockTile
        // without a case here would leave its place in the atlas unpainted.
        case BlockTile::Count:
            break;
    }
}

}  // namespace

// Walks the enum from 0 up to Count and paints each tile at the origin the atlas layout gives for
// its index. This needs the BlockTile values to run without gaps.
Canvas PaintBlocks() {
    Canvas canvas(TileAtlas::kSize, TileAtlas::kSize);
    for (int i = 0; i < static_cast<int>(BlockTile::Count); ++i) {
        const glm::ivec2 o = TileAtlas::Origin(i);
        PaintTile(Tile{canvas, o.x, o.y}, static_cast<BlockTile>(i));
        // Must follow PaintTile, since it copies the finished edge texels outward. The two-texel
        // border keeps texture filtering at a tile's edge from picking up a neighbour's colours,
        // and the layout has to leave room for it.
        canvas.Extrude(o.x, o.y, TileAtlas::kTile, TileAtlas::kTile, 2);
    }
    return canvas;
}

}  // namespace tools::artgen
