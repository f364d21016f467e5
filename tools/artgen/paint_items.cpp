// The items atlas: near-white patterns that parts tint, and full-colour pictures (faces,
// labels, lids) shown untinted.
#include <cmath>

#include "game/art/atlas_layout.h"
#include "game/art/item_tiles.h"
#include "game/art/model_catalog.h"
#include "tools/artgen/painters.h"

namespace tools::artgen {

using game::art::ItemTile;
using game::art::TileAtlas;

namespace {

// Dark tone shared by the pupils, noses and mouths of many faces and by the TNT lettering, so a
// change here shows on many tiles at once.
const Rgba kInk = Hex(0x1E1A24);
const Rgba kWhiteC = Hex(0xFFFFFF);

// Fills from the top-left corner (x, y) up to but not including x + w and y + h. Texels go through
// P, which drops those outside the 16x16 tile, so an overhanging rectangle is clipped instead of
// running into a neighbouring tile. A zero or negative size paints nothing.
void Rect(const Tile& t, int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) t.P(i, j, c);
}

// Two bright eyes with a glint; the expression that makes a block face friendly.
void Eyes(const Tile& t, int y, int gap, int size, Rgba iris) {
    // The eyes mirror each other about the tile's middle, between columns 7 and 8. With gap 4 and
    // size 2, lx is 4 and rx is 10, so they cover columns 4-5 and 10-11. The halving is integer
    // division: an odd gap of 5 places them exactly as 4 does.
    const int lx = 8 - gap / 2 - size, rx = 8 + gap / 2;
    Rect(t, lx, y, size, size, iris);
    Rect(t, rx, y, size, size, iris);
    // The glint sits in the top-left texel of both eyes, not mirrored, and has to come after the
    // squares that would cover it.
    t.P(lx, y, kWhiteC);
    t.P(rx, y, kWhiteC);
}

// Lays fur over the whole tile, then stacks features on it, later calls covering earlier ones, so
// the order inside a case matters. `pet` is the offset from ItemTile::PetFace0 that PaintTile
// works out. A number without a case ends up as plain fur. Adding `pet` to the noise seed gives
// the pets different seeds.
void PetFace(const Tile& t, int pet) {
    const auto& pal = game::art::PetColors(pet);
    const Rgba fur = Hex(pal.fur), belly = Hex(pal.belly), accent = Hex(pal.accent);
    t.Noisy(fur, 0.04f, 70 + pet);
    switch (pet) {
        case 0:  // puppy: light muzzle, big nose, tongue
            // The muzzle goes down first because the nose and the tongue both lie inside its rows
            // 8 to 13.
            Rect(t, 4, 8, 8, 6, belly);
            Eyes(t, 5, 4, 2, kInk);
            Rect(t, 7, 8, 2, 2, kInk);
            Rect(t, 7, 12, 2, 2, Hex(0xFF7A8A));
            Rect(t, 2, 2, 3, 2, accent);
            break;
        case 1:  // kitten: green eyes, pink nose, whiskers
            Rect(t, 5, 9, 6, 4, belly);
            Eyes(t, 5, 4, 2, Hex(0x59C36A));
            t.P(7, 9, Hex(0xFF8FA8));
            t.P(8, 9, Hex(0xFF8FA8));
            // Three texels a side, columns 1-3 and 12-14, with one column left free between them
            // and the muzzle at columns 5-10.
            for (int i = 0; i < 3; ++i) {
                t.P(1 + i, 10, kInk);
                t.P(12 + i, 10, kInk);
            }
            t.P(7, 11, kInk);
            t.P(8, 11, kInk);
            break;
        case 2:  // bunny: pink cheeks, buck teeth
            Eyes(t, 5, 5, 2, kInk);
            Rect(t, 2, 9, 2, 2, Hex(0xFFB3C8));
            Rect(t, 12, 9, 2, 2, Hex(0xFFB3C8));
            t.P(7, 9, Hex(0xFF7A9A));
            t.P(8, 9, Hex(0xFF7A9A));
            Rect(t, 7, 11, 2, 2, kWhiteC);
            break;
        case 3:  // piglet: snout with nostrils
            Eyes(t, 4, 6, 2, kInk);
            // The snout spans columns 4-11 and rows 8-12; the nostrils stay one texel inside it,
            // which leaves a rim of the accent colour.
            Rect(t, 4, 8, 8, 5, accent);
            Rect(t, 5, 9, 2, 3, Hex(0x9A4660));
            Rect(t, 9, 9, 2, 3, Hex(0x9A4660));
            break;
        case 4:  // chick: orange beak
            Eyes(t, 5, 6, 2, kInk);
            // The beak narrows downwards: four texels wide for two rows, then two wide in a darker
            // orange.
            Rect(t, 6, 9, 4, 2, Hex(0xFF9A1F));
            Rect(t, 7, 11, 2, 1, Hex(0xE07A10));
            Rect(t, 2, 10, 2, 1, Hex(0xFFB0A0));
            Rect(t, 12, 10, 2, 1, Hex(0xFFB0A0));
            break;
        case 5:  // fox: white cheeks, dark nose
            // The cheeks close in towards the chin as the threshold shrinks with y. In row 8 it is
            // 4.3, so columns 0-3 and 12-15 turn light; in row 12 it is 0.7 and just columns 7 and
            // 8 stay fur; from row 13 it is negative and the full row is light.
            for (int y = 8; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (std::abs(x - 7.5f) > (15 - y) * 0.9f - 2) t.P(x, y, belly);
            Eyes(t, 5, 6, 2, kInk);
            Rect(t, 7, 11, 2, 2, kInk);
            break;
        case 6:  // penguin: white face mask, yellow beak
            // An ellipse around (7.5, 9): the 0.9 stretches it to about 6.7 texels vertically
            // against 6 sideways. The loop bounds just contain it, so a larger radius needs wider
            // bounds too.
            for (int y = 3; y < 16; ++y)
                for (int x = 2; x < 14; ++x)
                    if (std::hypot(x - 7.5f, (y - 9.0f) * 0.9f) < 6.0f) t.P(x, y, belly);
            Eyes(t, 6, 4, 2, kInk);
            Rect(t, 6, 10, 4, 2, Hex(0xFFB02E));
            break;
        case 7:  // turtle: round eyes, smile
            Eyes(t, 5, 4, 3, kInk);
            // The two end texels move up one row, to row 10, which turns the corners of the mouth
            // upwards.
            for (int x = 5; x < 11; ++x) t.P(x, 11 + (x == 5 || x == 10 ? -1 : 0), Shade(fur, 0.5f));
            break;
        case 8:  // bear cub: muzzle with nose
            Rect(t, 4, 8, 8, 6, belly);
            Eyes(t, 4, 6, 2, kInk);
            Rect(t, 6, 8, 4, 2, kInk);
            t.P(7, 11, kInk);
            t.P(8, 11, kInk);
            break;
        case 9:  // owl: huge rings around the eyes, small beak
            // Three discs per eye share a centre. The tests are separate ifs from large to small,
            // so a smaller disc overwrites the larger one; reversing them would bury the pupils.
            // The centres fall between texels, so the 0.9 radius catches the four nearest, at
            // distance 0.71, and gives a 2x2 pupil.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    if (std::hypot(x - 4.5f, y - 6.5f) < 3.6f || std::hypot(x - 11.5f, y - 6.5f) < 3.6f)
                        t.P(x, y, belly);
                    if (std::hypot(x - 4.5f, y - 6.5f) < 1.8f || std::hypot(x - 11.5f, y - 6.5f) < 1.8f)
                        t.P(x, y, Hex(0xFFB020));
                    if (std::hypot(x - 4.5f, y - 6.5f) < 0.9f || std::hypot(x - 11.5f, y - 6.5f) < 0.9f)
                        t.P(x, y, kInk);
                }
            Rect(t, 7, 9, 2, 3, Hex(0xE89A2A));
            break;
        default:
            break;
    }
}

// Letters of a tiny 3x5 pixel font, for labels painted on items.
void Letter(const Tile& t, char ch, int x, int y, Rgba c) {
    static const char* kT[] = {"###", ".#.", ".#.", ".#.", ".#."};
    static const char* kN[] = {"#.#", "###", "###", "#.#", "#.#"};
    // Any character other than 'T' is drawn as N, so a further letter needs its own table and a
    // choice here. Dots in the tables leave the texel below untouched.
    const char** rows = ch == 'T' ? kT : kN;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 3; ++i)
            if (rows[j][i] == '#') t.P(x + i, y + j, c);
}

// Paints one tile by its enum value. The cases cover the full tile first and then add details on
// top. The greys and near-whites are there to be tinted, while faces, coin, chest and TNT carry
// their own colours.
void PaintTile(const Tile& t, ItemTile tile) {
    // Derived from the enum value, so tiles differ in their noise: value 2 gives 37. Inserting an
    // enum entry shifts the seeds of the tiles after it and so changes their grain.
    const int seed = static_cast<int>(tile) * 17 + 3;
    switch (tile) {
        case ItemTile::Plain:
            t.Noisy(Hex(0xF4F4F4), 0.03f, seed);
            break;
        case ItemTile::Fur:
            t.Noisy(Hex(0xF2F2F2), 0.05f, seed);
            // The second Hash argument, 1 or 2, separates the draw for x from the one for y.
            // Scaling y by 15 rather than 16 leaves room for the lighter texel below it, at most
            // in row 15.
            for (int k = 0; k < 18; ++k) {
                const int x = static_cast<int>(Hash(k, 1, seed) * 16),
                          y = static_cast<int>(Hash(k, 2, seed) * 15);
                t.P(x, y, Hex(0xD4D4D4));
                t.P(x, y + 1, Hex(0xDEDEDE));
            }
            break;
        case ItemTile::Scales:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // Scales are 4x4 cells, and odd rows shift by two texels to overlap like
                    // brickwork. Sixteen texels hold four cells each way, an even number of rows,
                    // so the pattern continues across repeated tiles.
                    const int row = y / 4, off = row % 2 ? 2 : 0;
                    // Distance from a point near the top of the cell. The cell's first two rows
                    // stay within 1.7, the third keeps its two middle texels, at 1.58, and the
                    // fourth falls outside, which forms the rounded lower edge.
                    const float d = std::hypot(static_cast<float>((x + off) % 4) - 1.5f,
                                               static_cast<float>(y % 4) - 0.5f);
                    t.P(x, y,
                        d > 1.7f ? Hex(0xC4C4C4)
                                 : Shade(Hex(0xF2F2F2), 1.0f - static_cast<float>(y % 4) * 0.04f));
                }
            break;
        case ItemTile::Metal:
            // Brightness drops by 0.012 a row, from 1.0 at the top to 0.82 at the bottom.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    t.P(x, y, Shade(Hex(0xE8E8E8), 1.0f - static_cast<float>(y) * 0.012f));
            t.P(2, 2, kWhiteC);
            t.P(13, 2, kWhiteC);
            t.P(2, 13, Hex(0xB0B0B0));
            t.P(13, 13, Hex(0xB0B0B0));
            break;
        case ItemTile::WoodGrain:
            // Hash takes x / 4, so four neighbouring columns share one vertical offset and the
            // grain lines, five rows apart, step up or down at columns 4, 8 and 12.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    t.P(x, y,
                        (y + static_cast<int>(Hash(x / 4, 0, seed) * 3)) % 5 == 0 ? Hex(0xC8C8C8)
                                                                                  : Hex(0xF0F0F0));
            break;
        case ItemTile::Stripes:
            // Dark bands fall on rows 0-1, 6-7 and 12-13.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) t.P(x, y, (y / 2) % 3 == 0 ? Hex(0xBDBDBD) : Hex(0xF4F4F4));
            break;
        case ItemTile::Shell:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // The first two tests cut the tile into four 8x8 plates. The diagonal is drawn
                    // just where x / 8 + y / 8 is even, in the top-left and bottom-right plates.
                    const bool line =
                        (x % 8 == 0) || (y % 8 == 0) || ((x + y) % 8 == 4 && (x / 8 + y / 8) % 2 == 0);
                    t.P(x, y,
                        line ? Hex(0xA8A8A8)
                             : Shade(Hex(0xEDEDED), 0.96f + Hash(x / 4, y / 4, seed) * 0.08f));
                }
            break;
        case ItemTile::Feather:
            // Adding the distance from column 8 bends the lines into chevrons with their lowest
            // point there: the line at row 10 in column 8 is at row 7 in columns 5 and 11.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    t.P(x, y, ((y + std::abs(x - 8)) % 5 == 0) ? Hex(0xC8C8C8) : Hex(0xF4F4F4));
            break;
        case ItemTile::CoinFace:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // Taking the larger of the two offsets makes square rings instead of round
                    // ones. The border texels give 7.5 and become the dark rim, the next ring
                    // gives 6.5 and becomes the bright one, and 5.5 or less is the face.
                    const float d = std::max(std::abs(x - 7.5f), std::abs(y - 7.5f));
                    t.P(x, y, d > 6.5f ? Hex(0xE09A1A) : d > 5.5f ? Hex(0xFFE27A) : Hex(0xFFC634));
                }
            // A diamond emblem, the game's own mark.
            for (int y = 4; y < 12; ++y)
                for (int x = 4; x < 12; ++x)
                    if (std::abs(x - 7.5f) + std::abs(y - 7.5f) < 3.6f)
                        t.P(x, y, (x < 8) ? Hex(0xFFF6C8) : Hex(0xF0A820));
            break;
        case ItemTile::ChestFront:
        case ItemTile::ChestSide:
        case ItemTile::ChestTop: {
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // The lid's planks run along y, with seams in columns 4, 9 and 14; front and
                    // side have the same seams in rows.
                    const bool seam = tile == ItemTile::ChestTop ? x % 5 == 4 : y % 5 == 4;
                    t.P(x, y,
                        seam ? Hex(0x6B3F1F) : Shade(Hex(0xB0703A), 0.94f + Hash(x / 3, y, seed) * 0.1f));
                }
            const Rgba band = Hex(0xE8B83A);
            // The metal edging overwrites the outermost texels of the planks, so it has to follow
            // them.
            for (int i = 0; i < 16; ++i) {
                t.P(i, 0, band);
                t.P(i, 15, band);
                t.P(0, i, band);
                t.P(15, i, band);
            }
            if (tile == ItemTile::ChestFront) {
                // The lock plate starts in row 0 and so merges with the top band; the dark keyhole
                // lies inside it.
                Rect(t, 6, 0, 4, 6, band);
                Rect(t, 7, 2, 2, 3, Hex(0x3A2A14));
            }
            break;
        }
        case ItemTile::TntSide:
            // Deep red sticks split by dark seams, and a white band edged in black with the
            // bold letters: the band and the letters read by their light and dark alone, and the
            // block as a whole darker than the ground and walls it stands among.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) t.P(x, y, (x % 4 == 3) ? Hex(0x2A0604) : Hex(0xA01C16));
            // The white band fills rows 5-10 between ink lines in rows 4 and 11. The five-row
            // letters start at row 6 and end at row 10, so moving the band means moving them as
            // well.
            Rect(t, 0, 4, 16, 1, kInk);
            Rect(t, 0, 5, 16, 6, Hex(0xF6F1E6));
            Rect(t, 0, 11, 16, 1, kInk);
            Letter(t, 'T', 2, 6, kInk);
            Letter(t, 'N', 6, 6, kInk);
            Letter(t, 'T', 11, 6, kInk);
            break;
        case ItemTile::TntTop:
            // A white ring around the fuse's dark hole.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const float r = std::hypot(x - 7.5f, y - 7.5f);
                    t.P(x, y,
                        r < 3.0f   ? Hex(0x2A211A)
                        : r < 5.0f ? Hex(0xF6F1E6)
                                   : Shade(Hex(0xA01C16), 0.95f + Hash(x, y, seed) * 0.08f));
                }
            break;
        case ItemTile::GateChecker:
            // Squares of four texels, four to a side, so the checker carries on unbroken from one
            // tile to the next.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    t.P(x, y, ((x / 4) + (y / 4)) % 2 ? Hex(0x22222A) : Hex(0xFAFAFA));
            break;
        case ItemTile::Flame:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // Runs from 0 at the top to 1 at the bottom, shifted by up to 0.15 either way
                    // so the colour borders are ragged. Row 5 is 0.33 before the shift and can
                    // land on either side of 0.35. Using y / 2 makes the shifts two texels tall.
                    const float v = static_cast<float>(y) / 15.0f + (Hash(x, y / 2, seed) - 0.5f) * 0.3f;
                    t.P(x, y, v < 0.35f ? Hex(0xFFFFFF) : v < 0.7f ? Hex(0xFFF0C0) : Hex(0xFFD080));
                }
            break;
        case ItemTile::Water:
            // The water block's two waves a tile, white crest over dark trough, for the tint.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // In column 0 the crests are rows 0 and 8, with the dark texels in rows 1 and
                    // 9; in column 2 the wave has risen by one, to rows 7 and 15.
                    const int row = WaveRow(x, y);
                    t.P(x, y, row == 0 ? Hex(0xFFFFFF) : row == 1 ? Hex(0x6A7E94) : Hex(0xD8EEFF));
                }
            break;
        case ItemTile::EggSpots:
            t.Noisy(Hex(0xFAFAFA), 0.02f, seed);
            // Corners land on 1 to 13, so a 2x2 spot ends by texel 14 and leaves the tile's border
            // free. Nothing keeps spots apart, so they may overlap.
            for (int k = 0; k < 6; ++k) {
                const int x = static_cast<int>(Hash(k, 1, seed) * 13) + 1,
                          y = static_cast<int>(Hash(k, 2, seed) * 13) + 1;
                Rect(t, x, y, 2, 2, Hex(0x9B6BD6));
            }
            break;
        case ItemTile::CageBar:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    t.P(x, y, x < 5 ? Hex(0xFFFFFF) : x < 11 ? Hex(0xE2E2E2) : Hex(0xB8B8B8));
            break;
        case ItemTile::Crystal:
            // Three facets: white above the main diagonal, and the half below it split by the
            // other diagonal into a darker bottom and a mid-grey left side.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    t.P(x, y, (x > y) ? Hex(0xFFFFFF) : (x + y > 15 ? Hex(0xDADADA) : Hex(0xEEEEEE)));
            break;
        case ItemTile::DragonFace: {
            // The base comes from the model catalogue's constant, and the brows are shaded from
            // it, so both follow a change there.
            const Rgba scale = Hex(game::art::kDragonScale);
            t.Noisy(scale, 0.05f, seed);
            // Fierce brow, golden eyes with slit pupils.
            Rect(t, 1, 4, 5, 1, Shade(scale, 0.5f));
            Rect(t, 10, 4, 5, 1, Shade(scale, 0.5f));
            Rect(t, 2, 5, 4, 3, Hex(0xFFD23A));
            Rect(t, 10, 5, 4, 3, Hex(0xFFD23A));
            // The slit is one column wide over the full height of the eye, set towards the middle
            // of the face, and must be drawn after the gold.
            Rect(t, 4, 5, 1, 3, kInk);
            Rect(t, 11, 5, 1, 3, kInk);
            Rect(t, 5, 12, 2, 1, kInk);
            Rect(t, 9, 12, 2, 1, kInk);
            break;
        }
        case ItemTile::DragonBelly:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) t.P(x, y, y % 4 == 3 ? Hex(0xC8C8C8) : Hex(0xF8F8F8));
            break;
        case ItemTile::Wing:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // Veins lie six columns apart and lean: they move one column left for every
                    // two rows, from columns 0, 6 and 12 in row 0 to 5 and 11 in row 2.
                    const bool vein = (x + y / 2) % 6 == 0;
                    t.P(x, y, vein ? Hex(0xB0B0B0) : Shade(Hex(0xF0F0F0), 0.95f + Hash(x, y, seed) * 0.05f));
                }
            break;
        case ItemTile::BruteFace: {
            const Rgba skin = Hex(game::art::kBruteSkin);
            t.Noisy(skin, 0.05f, seed);
            Rect(t, 2, 4, 5, 2, Shade(skin, 0.45f));  // heavy brow
            Rect(t, 9, 4, 5, 2, Shade(skin, 0.45f));
            Rect(t, 3, 6, 3, 2, Hex(0xFFEE55));
            Rect(t, 10, 6, 3, 2, Hex(0xFFEE55));
            t.P(4, 7, kInk);
            t.P(11, 7, kInk);
            Rect(t, 4, 11, 8, 2, Hex(0x2A1A22));  // mouth
            // The tusks begin one row above the mouth and overlap its top row, so they come after
            // it.
            Rect(t, 4, 10, 1, 2, Hex(0xFFFBEA));  // tusks
            Rect(t, 11, 10, 1, 2, Hex(0xFFFBEA));
            break;
        }
        case ItemTile::CrawlerFace: {
            const Rgba head = Hex(game::art::kCrawlerHead);
            t.Noisy(head, 0.05f, seed);
            const Rgba eye = Hex(0x7CF0FF);
            Rect(t, 3, 4, 3, 3, eye);
            Rect(t, 10, 4, 3, 3, eye);
            // These two small eyes touch, and together form one 4x2 patch.
            Rect(t, 6, 8, 2, 2, eye);
            Rect(t, 8, 8, 2, 2, eye);
            t.P(3, 4, kWhiteC);
            t.P(10, 4, kWhiteC);
            break;
        }
        case ItemTile::GunTip:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const float d = std::hypot(x - 7.5f, y - 7.5f);
                    t.P(x, y, d < 3.5f ? Hex(0xFFFFFF) : d < 5.5f ? Hex(0xFFE8B0) : Hex(0x8A8A8A));
                }
            break;
        case ItemTile::Stone:
            t.Noisy(Hex(0xEDEDED), 0.06f, seed);
            // A darker bottom row over the noise, which draws a joint line between stacked tiles.
            for (int i = 0; i < 16; ++i) t.P(i, 15, Hex(0xBDBDBD));
            break;
        case ItemTile::Glow:
            t.Noisy(Hex(0xFFFFFF), 0.01f, seed);
            break;
        case ItemTile::Banner:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) t.P(x, y, (y == 2 || y == 13) ? Hex(0xFFFFFF) : Hex(0xE8E8E8));
            // Both offsets are halves, so their sums are whole numbers and the limit of 3.2 admits
            // 1, 2 and 3: a diamond six texels across.
            for (int x = 4; x < 12; ++x)
                for (int y = 5; y < 11; ++y)
                    if (std::abs(x - 7.5f) + std::abs(y - 7.5f) < 3.2f) t.P(x, y, Hex(0xFFFFFF));
            break;
        case ItemTile::SafeZone: {
            // Stretched over the whole zone: a dashed rim and a target of rings, white and
            // deep green on a light green, a shape that tells the zone from the ground under it.
            const Rgba field = Hex(0x86F0A4), deep = Hex(0x0F5A2B);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // The rings do not overlap: white below 1.6, green from 2.8 to 4.0, white from
                    // 4.6 to 5.8.
                    const float r = std::hypot(x - 7.5f, y - 7.5f);
                    Rgba c = Shade(field, 0.96f + Hash(x, y, seed) * 0.06f);
                    if (r < 1.6f || std::abs(r - 5.2f) < 0.6f) c = kWhiteC;
                    if (std::abs(r - 3.4f) < 0.6f) c = deep;
                    // The frame tests follow the rings and override them, and the dashed rim in
                    // turn overrides this line where it reaches the tile's edge.
                    if (x == 1 || y == 1 || x == 14 || y == 14) c = deep;
                    // Halving x + y makes dashes two texels long: along the top row, columns 0-1
                    // are green, 2-3 white, and so on.
                    if (x == 0 || y == 0 || x == 15 || y == 15) c = ((x + y) / 2) % 2 ? kWhiteC : deep;
                    t.P(x, y, c);
                }
            break;
        }
        default:
            // Relies on PetFace0 to PetFace9 being consecutive, in the order of PetFace's cases:
            // PetFace3 becomes 3, the piglet. Other values without a case paint nothing.
            if (tile >= ItemTile::PetFace0 && tile <= ItemTile::PetFace9)
                PetFace(t, static_cast<int>(tile) - static_cast<int>(ItemTile::PetFace0));
            break;
    }
}

}  // namespace

// The loop index is both the enum value and the atlas slot, so the order of ItemTile fixes where a
// picture lies. Count has to stay last, after values that run from 0 without gaps.
Canvas PaintItems() {
    Canvas canvas(TileAtlas::kSize, TileAtlas::kSize);
    for (int i = 0; i < static_cast<int>(ItemTile::Count); ++i) {
        const glm::ivec2 o = TileAtlas::Origin(i);
        PaintTile(Tile{canvas, o.x, o.y}, static_cast<ItemTile>(i));
        // Comes after PaintTile because it works on the finished texels. The painters assume
        // Tile::N, 16, so TileAtlas::kTile has to match it.
        canvas.Extrude(o.x, o.y, TileAtlas::kTile, TileAtlas::kTile, 2);
    }
    return canvas;
}

}  // namespace tools::artgen
