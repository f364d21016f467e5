// The twenty character skins, painted onto the unwrapped boxes of the character. Each has
// its own silhouette of colour (hair, outfit, face) so that skins tell apart at a glance.
#include <cmath>
#include <functional>

#include "game/art/atlas_layout.h"
#include "game/art/character_layout.h"
#include "tools/artgen/painters.h"

namespace tools::artgen {

using engine::render::BoxFace;
using game::art::BoxUnwrap;
using game::art::SkinAtlas;

namespace {

// The style sets how many rows of hair colour PaintHead lays down each side of the head. Helmet
// and Hood are treated as covers: they colour the whole head, underside included, and then leave
// an opening at the front.
enum class Hair { Short, Long, Spiky, Bald, Helmet, Hood, Cap, Mohawk, TallHat, Crown };
// Chooses the case in PaintBody. Stripes, Cracks, Armor and Belt are also tested in PaintLimb, so
// a change to one of those has to be made in both places to keep the sleeves and legs in step with
// the chest.
enum class Pattern { Plain, Stripes, Emblem, Tie, Overalls, Armor, Robe, Belt, Zip, Stars, Cracks, Vest };
enum class Face { Smile, Mask, Visor, Beard, Goggles, Eyepatch, Glasses, GlowEyes, Frog, Panda };

// Filled by position in kSkins, so the seven colours must keep this order; swapping two of them
// still compiles and only shows in the picture. The last two fields have defaults, so a row can
// stop after its face.
struct SkinStyle {
    unsigned skin, hair, eyes, shirt, shirt2, pants, shoes;
    Hair hairStyle;
    Pattern pattern;
    Face face;
    // True runs the sleeve down to the last two rows of the arm and adds a cuff; false stops it
    // after three rows, without a cuff.
    bool fullSleeves = true;
    unsigned glow = 0;  // colour of glowing details (cracks, lights), 0 none
};

// The index is the skin's id: it picks the atlas cell and the seed of the grain, so moving a row
// changes both. A row too many fails to compile, but a missing one would be filled with zeros and
// come out as an all-black skin.
const SkinStyle kSkins[SkinAtlas::kSkins] = {
    // 0 Zarn: orange hoodie, teal trousers, brown hair: the hero.
    {0xF2C29B, 0x6B3E26, 0x2B5DA8, 0xFF8A2B, 0xFFD7A8, 0x2BA3A0, 0x3A3A48, Hair::Short, Pattern::Zip,
     Face::Smile},
    // 1 Sky Runner: sky-blue jersey with a white stripe, blond spikes.
    {0xF5CFA8, 0xFFD54A, 0x2E7D32, 0x4FB3FF, 0xFFFFFF, 0xF2F2F2, 0xFF5252, Hair::Spiky, Pattern::Stripes,
     Face::Smile, false},
    // 2 Knight: silver plate, blue tabard, visored helmet.
    {0xF0C8A0, 0xC9D1DC, 0x1E1A24, 0xC9D1DC, 0x2F5BD3, 0x9AA4B2, 0x6C7482, Hair::Helmet, Pattern::Armor,
     Face::Visor},
    // 3 Ninja: black suit, red headband, masked face.
    {0xE8B890, 0x23232B, 0x1E1A24, 0x2A2A34, 0xE53935, 0x23232B, 0x17171D, Hair::Hood, Pattern::Belt,
     Face::Mask},
    // 4 Astronaut: white suit, orange trims, dark visor.
    {0xF0C8A0, 0xF4F6FA, 0x1E1A24, 0xF4F6FA, 0xFF8F1F, 0xE6E9F0, 0x8C96A6, Hair::Helmet, Pattern::Emblem,
     Face::Visor},
    // 5 Robot: blue steel with cyan lights.
    {0x9FB3C8, 0x7D8FA6, 0x00E5FF, 0x7D8FA6, 0x00E5FF, 0x5E6E84, 0x3E4A5C, Hair::Bald, Pattern::Armor,
     Face::GlowEyes, true, 0x00E5FF},
    // 6 Pirate: red bandana, striped shirt, eyepatch and beard.
    {0xE3A77C, 0xD32F2F, 0x1E1A24, 0xF5F5F5, 0x1A237E, 0x5D4037, 0x2B1B12, Hair::Cap, Pattern::Stripes,
     Face::Eyepatch},
    // 7 Chef: white jacket, tall hat, checked trousers.
    {0xF5CFA8, 0xFFFFFF, 0x3E2723, 0xFFFFFF, 0xE0E0E0, 0x424242, 0x212121, Hair::TallHat, Pattern::Vest,
     Face::Smile},
    // 8 Wizard: starry purple robe, long white beard.
    {0xF0C8A0, 0x6A1B9A, 0x1565C0, 0x7B3FC4, 0xFFE066, 0x6A1B9A, 0x4A148C, Hair::Hood, Pattern::Stars,
     Face::Beard},
    // 9 Firefighter: red suit with yellow bands, helmet.
    {0xE8B890, 0xE53935, 0x1E1A24, 0xD32F2F, 0xFFEB3B, 0x37474F, 0x212121, Hair::Helmet, Pattern::Belt,
     Face::Smile},
    // 10 Diver: yellow suit, round goggles.
    {0xF0C8A0, 0x263238, 0x1E1A24, 0xFFD600, 0x263238, 0x263238, 0x111111, Hair::Hood, Pattern::Zip,
     Face::Goggles},
    // 11 Farmer: denim overalls over a red shirt, straw hat.
    {0xE9B48A, 0xF2D16B, 0x5D4037, 0xE53935, 0x3F6FD8, 0x3F6FD8, 0x5D4037, Hair::Cap, Pattern::Overalls,
     Face::Smile, false},
    // 12 Explorer: khaki shirt with straps, green hat.
    {0xD9A074, 0x6E7F3A, 0x3E2723, 0xCDB47A, 0x6D4C41, 0x8D6E63, 0x4E342E, Hair::Cap, Pattern::Vest,
     Face::Glasses},
    // 13 Frog Suit: green hood with big eyes on top, yellow belly.
    {0xF2C29B, 0x5CC64A, 0x1E1A24, 0x5CC64A, 0xFFE66B, 0x4CAF50, 0x2E7D32, Hair::Hood, Pattern::Emblem,
     Face::Frog},
    // 14 Panda: white hood with black ears and eye patches.
    {0xF5F5F5, 0xF5F5F5, 0x1E1A24, 0xF5F5F5, 0x222222, 0x222222, 0x111111, Hair::Hood, Pattern::Plain,
     Face::Panda},
    // 15 Lava Golem: dark rock with glowing cracks.
    {0x4A4048, 0x3A3238, 0xFFB020, 0x4A4048, 0xFF7A1A, 0x3A3238, 0x2A2428, Hair::Bald, Pattern::Cracks,
     Face::GlowEyes, true, 0xFF8A1F},
    // 16 Ice Mage: pale blue robe, white hair.
    {0xE8F1FA, 0xFFFFFF, 0x29B6F6, 0x81D4FA, 0xFFFFFF, 0x4FC3F7, 0x0288D1, Hair::Long, Pattern::Robe,
     Face::Smile},
    // 17 Gold King: gold robe, crown, red cape.
    {0xF0C8A0, 0xFFD54F, 0x1E1A24, 0xFFC107, 0xC62828, 0xC62828, 0x6D4C41, Hair::Crown, Pattern::Robe,
     Face::Beard},
    // 18 Ghost: pale glowing sheet.
    {0xECEFF8, 0xECEFF8, 0x5E35B1, 0xECEFF8, 0xC5CAE9, 0xDDE1F0, 0xC5CAE9, Hair::Bald, Pattern::Plain,
     Face::GlowEyes, true, 0x9575CD},
    // 19 Neon: magenta jacket, green mohawk, shades.
    {0xD9A074, 0x39FF6A, 0x1E1A24, 0xFF2EC4, 0x00E5FF, 0x1E1E2E, 0xF5F5F5, Hair::Mohawk, Pattern::Zip,
     Face::Glasses},
};

// Paints one face of one part through `shade(x, y, w, h)` in the face's own texels.
using FaceShader = std::function<Rgba(int x, int y, int w, int h)>;
// FaceRect gives x, y, width and height inside the part's unwrap, and the cell's origin moves that
// into the atlas. The shader sees only face-local texels, so the same rules work for any skin. On
// the side faces y = 0 is the upper edge, where the hair and collars start.
void PaintFace(Canvas& c, glm::ivec2 cell, const BoxUnwrap& part, BoxFace face, const FaceShader& shade) {
    const glm::ivec4 r = part.FaceRect(static_cast<int>(face));
    for (int y = 0; y < r.w; ++y)
        for (int x = 0; x < r.z; ++x) c.Set(cell.x + r.x + x, cell.y + r.y + y, shade(x, y, r.z, r.w));
}

// Gives flat colours a slight grain. The factor is 0.96 plus 0.08 times the hash, so a hash of 0
// darkens by 4%, 0.5 leaves the colour as it is and 1 would brighten by 4%. Different seeds keep
// neighbouring areas from showing the same grain.
Rgba Tex(Rgba base, int x, int y, int seed) {
    return Shade(base, 0.96f + Hash(x, y, seed) * 0.08f);
}

// Works from the back to the front for each texel: skin, then hair, then the opening of a hood,
// then the features of the face. A `return` makes a texel final, while an assignment to `col` can
// still be painted over by a later step.
void PaintHead(Canvas& c, glm::ivec2 cell, const SkinStyle& s, int seed) {
    const BoxUnwrap& head = game::art::CharacterUnwrap("Head");
    const Rgba skin = Hex(s.skin), hair = Hex(s.hair), eyes = Hex(s.eyes), ink = Hex(0x1E1A24);
    const bool covered = s.hairStyle == Hair::Helmet || s.hairStyle == Hair::Hood;
    for (int f = 0; f < 6; ++f) {
        const auto face = static_cast<BoxFace>(f);
        PaintFace(c, cell, head, face, [&](int x, int y, int w, int h) -> Rgba {
            Rgba col = Tex(skin, x, y, seed + f);
            // How far down the hair (or helmet, hood) comes on each side.
            int hairRows = 0;
            // Counted in rows from the upper edge of a side face. The front gets fewer rows in
            // most styles to leave the forehead free, and 10 fills the full height of the front.
            // The top and bottom faces are settled further down without this number.
            switch (s.hairStyle) {
                case Hair::Short:
                    hairRows = face == BoxFace::PosZ ? 2 : face == BoxFace::NegZ ? 7 : 4;
                    break;
                case Hair::Long:
                    hairRows = face == BoxFace::PosZ ? 2 : 10;
                    break;
                case Hair::Spiky:
                    // The comparison adds 1 for every third column, so on the front columns 1, 4
                    // and 7 get three rows of hair and the others two, which makes the jagged
                    // fringe.
                    hairRows = face == BoxFace::PosZ ? 2 + (x % 3 == 1) : face == BoxFace::NegZ ? 6 : 4;
                    break;
                case Hair::Cap:
                    hairRows = face == BoxFace::PosZ ? 3 : 4;
                    break;
                case Hair::Mohawk:
                    // Doubling x avoids a half-texel centre. With w = 10 the test is |2x - 9| <=
                    // 2, which holds for columns 4 and 5; with an odd width of 9 it would hold for
                    // 3, 4 and 5. The strip stays centred either way.
                    hairRows = (std::abs(2 * x - (w - 1)) <= 2 && face != BoxFace::PosZ) ? 10 : 0;
                    break;
                case Hair::TallHat:
                    hairRows = face == BoxFace::PosZ ? 3 : 4;
                    break;
                case Hair::Crown:
                    hairRows = face == BoxFace::PosZ ? 2 : 5;
                    break;
                case Hair::Helmet:
                case Hair::Hood:
                    hairRows = 10;
                    break;
                case Hair::Bald:
                    hairRows = 0;
                    break;
            }
            // The top face has no rows of hair to count, so it is finished here. The mohawk
            // repeats the column test used on the sides, and both must change together if the
            // strip is made wider.
            if (face == BoxFace::PosY) {
                if (s.hairStyle == Hair::Mohawk)
                    return std::abs(2 * x - (w - 1)) <= 2 ? Tex(hair, x, y, seed) : col;
                if (s.hairStyle == Hair::Bald) return col;
                col = Tex(hair, x, y, seed + 9);
                // The gold rim goes on first and the red stones replace some of its texels, so the
                // order matters. On a top 10 texels wide the stones fall at y = 0, 4 and 8 in
                // column 0, and at y = 3 and 7 in column 9.
                if (s.hairStyle == Hair::Crown && (x == 0 || y == 0 || x == w - 1 || y == h - 1))
                    col = Hex(0xFFD54F);
                if (s.hairStyle == Hair::Crown && (x + y) % 4 == 0 && (x == 0 || x == w - 1))
                    col = Hex(0xE53935);
                return col;
            }
            if (face == BoxFace::NegY)
                return s.hairStyle == Hair::Helmet || s.hairStyle == Hair::Hood ? Tex(hair, x, y, seed) : col;
            if (y < hairRows) col = Tex(hair, x, y, seed + 11);
            // The band sits on the last row of hair: row 1 at the front, where hairRows is 2, and
            // row 4 on the other sides, where it is 5. Every third column is a red stone.
            if (s.hairStyle == Hair::Crown && y == hairRows - 1)
                col = (x % 3 == 1) ? Hex(0xE53935) : Hex(0xFFC107);
            // Row 3 is the brim. At the front it lies just below the three rows of the cap,
            // elsewhere it darkens the fourth and last one, so the line runs round the head at one
            // height. The tall hat's grey band works the same way.
            if (s.hairStyle == Hair::Cap && y == 3) col = Shade(hair, 0.7f);
            if (s.hairStyle == Hair::TallHat && y == 3) col = Hex(0xDADADA);
            // Everything after this block belongs to the front face alone. The panda's dark patch
            // covers columns 3 to 6 and rows 0 to 2 on the left and right sides.
            if (face != BoxFace::PosZ) {
                if (s.face == Face::Panda && (face == BoxFace::PosX || face == BoxFace::NegX) && y < 3 &&
                    x > 2 && x < 7)
                    col = Hex(0x222222);
                return col;
            }
            // The face itself (front, 10x10).
            if (covered) {
                // An opening in the helmet or hood shows the face.
                const bool open = x >= 1 && x <= 8 && y >= 2 && y <= 8;
                // Puts skin back over the cover, leaving a frame of two rows above, one row below
                // and one column on each side. The panda's skin and hood share one colour, so
                // there the opening shows by its grain only.
                if (open) col = Tex(skin, x, y, seed);
                // The glass returns at once, so no eyes appear behind it. Row 2 is a bright edge;
                // in rows 3 to 6 the mix weight grows from 0.1 at column 1 to 0.8 at column 8,
                // like a reflection. Rows 7 and 8 keep the skin.
                if (s.hairStyle == Hair::Helmet && s.face == Face::Visor && x >= 1 && x <= 8 && y >= 2 &&
                    y <= 6)
                    return y == 2 ? Hex(0x9AD7FF)
                                  : Mix(Hex(0x1B2A4A), Hex(0x3B6EA8), static_cast<float>(x) / 10.0f);
            }
            // Two eyes of 2x2 texels, at columns 2-3 and 6-7, which are mirror images on a face 10
            // texels wide.
            const bool eyeRow = y == 4 || y == 5;
            const bool leftEye = x == 2 || x == 3, rightEye = x == 6 || x == 7;
            // Cases that `return` replace the shared eyes, mouth and cheeks painted after the
            // switch; texels that reach a `break` still receive them. A new face therefore has to
            // return wherever those shared details must not show.
            switch (s.face) {
                case Face::Mask:
                    if (y >= 6 && y <= 8 && x >= 1 && x <= 8) return Tex(hair, x, y, seed);
                    // There is no test on x, so the band also crosses the edge of the hood at
                    // columns 0 and 9. The eyes in rows 4 and 5 stay free for the shared step.
                    if (y == 2 || y == 3) return Hex(0xE53935);  // headband
                    break;
                case Face::Visor:
                    break;
                case Face::Beard:
                    // Row 9 lies below the opening of a hood, so the beard hangs over its edge.
                    // The lips are the two texels at columns 4 and 5 of row 7.
                    if (y >= 6 && x >= 1 && x <= 8)
                        return (y == 7 && x >= 4 && x <= 5) ? Hex(0x8D5A4A) : Hex(0xF2F2F2);
                    break;
                case Face::Goggles:
                    // Rims stand at columns 1, 4, 5 and 8, with glass at 2, 3, 6 and 7. The glass
                    // covers exactly the texels of the eyes, so these are not drawn. The strap
                    // then fills the two outer columns.
                    if (eyeRow && x >= 1 && x <= 8)
                        return (x == 1 || x == 4 || x == 5 || x == 8) ? Hex(0x90A4AE) : Hex(0x80DEEA);
                    if (y == 4 && (x == 0 || x == 9)) return Hex(0x263238);
                    break;
                case Face::Eyepatch:
                    if (eyeRow && rightEye) return ink;
                    // The strap runs from column 4 to the right edge, just above the patch. The
                    // left eye is not returned here and gets its normal colour below; the beard
                    // leaves out two texels of row 7, where the skin serves as the mouth.
                    if (y == 3 && x >= 4) return ink;
                    if (y >= 7 && x >= 2 && x <= 7 && !(y == 7 && x >= 4 && x <= 5)) return Hex(0x4E342E);
                    break;
                case Face::Glasses:
                    // Both lenses are three columns wide and hide the eyes; the bridge joins them
                    // in the upper row only. The smile and cheeks are still added below.
                    if (eyeRow && (x >= 1 && x <= 8 && x != 4 && x != 5)) return Hex(0x111118);
                    if (y == 4 && (x == 4 || x == 5)) return Hex(0x111118);
                    break;
                case Face::GlowEyes:
                    // A glow of 0 falls back to the eye colour. This case returns for each texel,
                    // so glowing faces get neither a glint nor cheeks, just a plain dark mouth in
                    // row 7.
                    if (eyeRow && (leftEye || rightEye)) return Hex(s.glow ? s.glow : s.eyes);
                    if (y == 7 && x >= 3 && x <= 6) return Shade(skin, 0.6f);
                    return col;
                case Face::Frog:
                case Face::Panda:
                case Face::Smile:
                    break;
            }
            // The dark block must come before the eyes, which are drawn on top of it in grey and
            // white.
            if (s.face == Face::Panda && y >= 3 && y <= 6 && x >= 1 && x <= 8) col = Hex(0x222222);
            if (s.face != Face::Visor) {
                if (eyeRow && (leftEye || rightEye) && !(s.face == Face::Eyepatch && rightEye)) {
                    // The glint is the upper left texel of each eye, the same corner in both, so
                    // the light seems to come from one side.
                    const bool glint = y == 4 && (x == 2 || x == 6);
                    col = s.face == Face::Panda ? (glint ? Hex(0xFFFFFF) : Hex(0x444444))
                                                : (glint ? Hex(0xFFFFFF) : eyes);
                }
                // The corners of the mouth, columns 3 and 6, are darkened skin and the middle two
                // texels are red. Masks and both kinds of beard are left out because they cover or
                // draw this row themselves.
                if (s.face != Face::Mask && s.face != Face::Beard && s.face != Face::Eyepatch && y == 7 &&
                    x >= 3 && x <= 6)
                    col = (x == 3 || x == 6) ? Shade(skin, 0.7f) : Hex(0xB23A48);
                // Cheeks blend 45% pink into whatever is there, so they suit any skin tone. The
                // panda is skipped because its dark patch reaches these two texels.
                if (s.face != Face::Mask && y == 6 && (x == 1 || x == 8) && s.face != Face::Panda)
                    col = Mix(col, Hex(0xFF8A80), 0.45f);
            }
            return col;
        });
    }
    // Extras for the top of the head have to wait until the loop is done, since the loop writes
    // every texel of that face. The eyes take columns 1-3 and 6-8 in rows 1-3, with a dark pupil
    // in the middle of each.
    if (s.face == Face::Frog) {
        // Big frog eyes on top of the hood.
        const glm::ivec4 top = head.FaceRect(static_cast<int>(BoxFace::PosY));
        for (const int ex : {1, 6})
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 3; ++x)
                    c.Set(cell.x + top.x + ex + x, cell.y + top.y + 1 + y,
                          (x == 1 && y == 1) ? Hex(0x1E1A24) : Hex(0xFFFFFF));
    }
    if (s.face == Face::Panda) {
        const glm::ivec4 top = head.FaceRect(static_cast<int>(BoxFace::PosY));
        // The two ears are 3x3 squares starting at columns 0 and 7, which puts them at both edges
        // of a top 10 texels wide.
        for (const int ex : {0, 7}) c.Fill(cell.x + top.x + ex, cell.y + top.y + 6, 3, 3, Hex(0x222222));
    }
}

// Lays the shirt, then the pattern, then the waist. Patterns use fixed columns such as 3-4 or 1-6,
// which are centred on a face 8 texels wide; a body of another width would need new numbers.
void PaintBody(Canvas& c, glm::ivec2 cell, const SkinStyle& s, int seed) {
    const BoxUnwrap& body = game::art::CharacterUnwrap("Body");
    const Rgba shirt = Hex(s.shirt), second = Hex(s.shirt2), pants = Hex(s.pants);
    for (int f = 0; f < 6; ++f) {
        const auto face = static_cast<BoxFace>(f);
        PaintFace(c, cell, body, face, [&](int x, int y, int w, int h) -> Rgba {
            Rgba col = Tex(shirt, x, y, seed + 20 + f);
            const bool front = face == BoxFace::PosZ, back = face == BoxFace::NegZ;
            if (face == BoxFace::PosY || face == BoxFace::NegY) return col;
            switch (s.pattern) {
                case Pattern::Plain:
                    break;
                case Pattern::Stripes:
                    // Rows 1, 4, 7 and so on. PaintLimb uses the same rule, so the stripes on the
                    // arms lie level with those on the chest when both start at the same height.
                    if (y % 3 == 1) col = Tex(second, x, y, seed);
                    break;
                case Pattern::Emblem:
                    if (front && x >= 2 && x <= 5 && y >= 2 && y <= 5)
                        col = (x + y) % 2 ? second : Shade(second, 0.85f);
                    // The frog's belly comes after the checkered 4x4 badge and covers it, filling
                    // the front from row 2 down.
                    if (s.face == Face::Frog && front && y >= 2) col = Tex(second, x, y, seed);
                    break;
                case Pattern::Tie:
                    if (front && (x == 3 || x == 4) && y >= 1) col = second;
                    break;
                case Pattern::Overalls:
                    // From row 4 down the cloth goes all round; above that only the two straps at
                    // columns 1 and 6 show, front and back. The yellow buckles follow because they
                    // sit on cloth already painted in row 4.
                    if (y >= 4 || ((front || back) && (x == 1 || x == 6))) col = Tex(second, x, y, seed);
                    if (front && y == 4 && (x == 1 || x == 6)) col = Hex(0xFFD54F);
                    break;
                case Pattern::Armor:
                    if (front && x >= 1 && x <= 6 && y >= 1 && y <= 6) col = Tex(second, x, y, seed);
                    if (y == 0 || y == h - 1) col = Shade(shirt, 0.75f);
                    // The two chest lights need a glow colour, so the robot gets them and the
                    // knight, with glow 0, does not.
                    if (s.glow && front && (x == 2 || x == 5) && y == 3) col = Hex(s.glow);
                    break;
                case Pattern::Robe:
                    if (front && (x == 3 || x == 4)) col = second;
                    if (y == h - 1) col = Shade(second, 1.0f);
                    // The crown doubles as the sign for a cape: the whole back is painted last,
                    // over the hem too.
                    if (back && s.hairStyle == Hair::Crown) col = Tex(second, x, y, seed);
                    break;
                case Pattern::Belt:
                    if (y == 5 || y == 2) col = second;
                    if (front && y == 5 && (x == 3 || x == 4)) col = Hex(0xFFD54F);
                    break;
                case Pattern::Zip:
                    // Alternating shades by row give the zip its teeth. The collar is painted
                    // after it and closes the zip off at row 0.
                    if (front && (x == 3 || x == 4)) col = (y % 2) ? Shade(second, 0.9f) : second;
                    if (y == 0 && front) col = Shade(shirt, 0.8f);
                    if (back && y < 3) col = Shade(shirt, 0.88f);  // the hood hanging at the back
                    break;
                case Pattern::Stars:
                    // Scatters single texels evenly without random numbers. With f = 0, row 0 has
                    // a star at x = 0, row 1 at x = 4 and row 3 at x = 1. Stars in one row are 11
                    // columns apart, and adding f moves them on each face.
                    if ((x * 7 + y * 5 + f) % 11 == 0) col = second;
                    if (y == h - 1) col = second;
                    break;
                case Pattern::Cracks:
                    // Two sets of slanting lines cross, one shallow and one steep, and look like
                    // broken rock. The glow colour is used without a fallback, so a skin with this
                    // pattern must set one or its cracks turn black.
                    if ((x + y * 2 + f) % 7 == 0 || (x * 3 + y) % 9 == 0) col = Hex(s.glow);
                    break;
                case Pattern::Vest:
                    if (front && (x <= 1 || x >= w - 2)) col = Tex(second, x, y, seed);
                    if (front && x == 4 && y % 3 == 1) col = Shade(shirt, 0.6f);
                    break;
            }
            // The last row becomes the waistband and wins over whatever the switch put there.
            // Robes keep their hem and overalls their cloth, so they are excepted.
            if (y == h - 1 && s.pattern != Pattern::Robe && s.pattern != Pattern::Overalls)
                col = Shade(pants, 0.9f);
            return col;
        });
    }
}

// The name selects the unwrap and also the clothing: a name beginning with "Arm" gets a sleeve and
// a hand, and any other is painted as a leg with a shoe.
void PaintLimb(Canvas& c, glm::ivec2 cell, const SkinStyle& s, std::string_view name, int seed) {
    const BoxUnwrap& limb = game::art::CharacterUnwrap(name);
    const bool arm = name.starts_with("Arm");
    const Rgba skin = Hex(s.skin), shirt = Hex(s.shirt), pants = Hex(s.pants), shoes = Hex(s.shoes);
    for (int f = 0; f < 6; ++f) {
        const auto face = static_cast<BoxFace>(f);
        PaintFace(c, cell, limb, face, [&](int x, int y, int, int h) -> Rgba {
            if (arm) {
                if (face == BoxFace::NegY) return Tex(skin, x, y, seed);  // the hand
                if (face == BoxFace::PosY) return Tex(shirt, x, y, seed);
                // With full sleeves an arm of height h keeps two rows of skin above the hand;
                // short sleeves cover rows 0 to 2 whatever the height.
                const int sleeve = s.fullSleeves ? h - 2 : 3;
                Rgba col = y < sleeve ? Tex(shirt, x, y, seed + 30 + f) : Tex(skin, x, y, seed + 31);
                // The order decides who wins: the cuff is painted first, so a stripe falling on
                // the same row replaces it. Short sleeves have no cuff and a single stripe, at row
                // 1.
                if (s.fullSleeves && y == sleeve - 1) col = Shade(Hex(s.shirt2), 0.95f);
                if (s.pattern == Pattern::Stripes && y < sleeve && y % 3 == 1) col = Hex(s.shirt2);
                // Not limited to the sleeve, so the cracks run on over the bare rows of the arm.
                if (s.pattern == Pattern::Cracks && (x + y * 2 + f) % 6 == 0) col = Hex(s.glow);
                if (s.pattern == Pattern::Armor && y == 1) col = Hex(s.shirt2);
                return col;
            }
            if (face == BoxFace::NegY) return Shade(shoes, 0.8f);
            if (face == BoxFace::PosY) return Tex(pants, x, y, seed);
            // The last two rows are the shoe. Its upper row is then lightened at the front as a
            // toe cap, and the cracks stop above it.
            Rgba col = y >= h - 2 ? Tex(shoes, x, y, seed + 40) : Tex(pants, x, y, seed + 41 + f);
            if (y == h - 2 && face == BoxFace::PosZ) col = Shade(shoes, 1.25f);
            if (s.pattern == Pattern::Cracks && (x + y * 3 + f) % 7 == 0 && y < h - 2) col = Hex(s.glow);
            if (s.pattern == Pattern::Belt && y == 2) col = Hex(s.shirt2);  // reflective band
            return col;
        });
    }
}

}  // namespace

// Each skin is painted into its own cell of one shared canvas, so the loop leaves nothing behind
// for the next id except finished texels.
Canvas PaintSkins() {
    Canvas canvas(SkinAtlas::kWidth, SkinAtlas::kHeight);
    for (int id = 0; id < SkinAtlas::kSkins; ++id) {
        const glm::ivec2 cell = SkinAtlas::Origin(id);
        const SkinStyle& s = kSkins[id];
        // The painters add at most 46 to the seed, so steps of 97 keep the skins apart: skin 0
        // stays within 1000 to 1046 and skin 1 begins at 1097.
        const int seed = 1000 + id * 97;
        PaintHead(canvas, cell, s, seed);
        PaintBody(canvas, cell, s, seed);
        // Both arms, and both legs, get the same seed and style, so left and right carry the same
        // texels within their own rectangles.
        for (const char* limb : {"ArmR", "ArmL", "LegR", "LegL"}) PaintLimb(canvas, cell, s, limb, seed);
    }
    return canvas;
}

}  // namespace tools::artgen
