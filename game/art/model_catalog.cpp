/*
 * Builds the game's box models in code and hands out the shared models, skin materials and names
 * that go with them. Items, pets and enemies are lists of Part that Build turns into a ModelDef
 * textured from the items atlas. The character and the hand go through SkinPart instead, with
 * texture rects relative to one skin cell, which SkinMaterials then shifts to the chosen skin.
 * Models and materials are made on first request and kept in function-local statics, so later
 * calls return the same objects. A pet id indexes palettes, builders, face tiles and names alike,
 * so those lists must stay in the same order.
 */
#include "game/art/model_catalog.h"

#include <array>
#include <functional>

#include "game/art/atlas_layout.h"
#include "game/art/character_layout.h"
#include "game/art/item_tiles.h"

namespace game::art {

namespace {

using engine::render::BoxFace;
using engine::render::BoxPart;
using engine::render::ModelDef;
using engine::render::ModelPtr;

// A part of an items-atlas model, in world units.
struct Part {
    std::string name;
    // Empty for a root part; otherwise the name of a part that stands earlier in the same list,
    // because Build looks it up while the model is still growing.
    std::string parent;
    // Measured from the parent's pivot, or from the model origin for a root. The box corners below
    // are in turn measured from this point, which is where the part hinges.
    glm::vec3 pivot{0.0f};
    glm::vec3 min{-0.5f}, max{0.5f};
    glm::vec4 color{1.0f};
    ItemTile tile = ItemTile::Plain;
    // A negative value keeps the general tile on that face; zero or more is a tile number that
    // replaces it. Plain ints are used so that -1 can stand for "no override".
    int frontTile = -1;  // +Z face
    int topTile = -1;    // +Y and -Y faces
    float glow = 0.0f;
    // Resting rotation in degrees about x, y and z, copied to restEuler.
    glm::vec3 rest{0.0f};
};

// Makes a part whose box is centred at an offset from its pivot, so the offset decides where the
// part hinges. A leg with pivot y 0.2, height 0.2 and centre y -0.1 spans -0.2 to 0 around its
// pivot: it hangs from the hip and its foot rests at y 0. Leaving the centre out puts the pivot in
// the middle of the box.
Part Box(std::string name, std::string parent, glm::vec3 pivot, glm::vec3 size, glm::vec4 color,
         ItemTile tile, glm::vec3 centre = {0, 0, 0}) {
    Part p;
    p.name = std::move(name);
    p.parent = std::move(parent);
    p.pivot = pivot;
    p.min = centre - size * 0.5f;
    p.max = centre + size * 0.5f;
    p.color = color;
    p.tile = tile;
    return p;
}

// Converts the parts in list order and keeps their indices, so a part's place in the list is its
// index in the model. Tints, glow and rotations are read only here, which is why callers may still
// change a Part after Box has returned it.
ModelPtr Build(std::string name, const std::vector<Part>& parts) {
    auto model = std::make_shared<ModelDef>();
    model->name = std::move(name);
    for (const Part& p : parts) {
        BoxPart b;
        b.name = p.name;
        // The lookup sees just the parts already pushed, so a parent has to come before its
        // children in the list.
        b.parent = p.parent.empty() ? -1 : model->Find(p.parent);
        b.pivot = p.pivot;
        b.min = p.min;
        b.max = p.max;
        b.color = p.color;
        b.glow = p.glow;
        b.restEuler = p.rest;
        const glm::vec4 uv = TileAtlas::Uv(static_cast<int>(p.tile));
        // Every face starts with the general tile; the front and top overrides below then replace
        // single faces.
        b.faceUv.fill(uv);
        if (p.frontTile >= 0) {
            // Face pictures carry their own colours: show them untinted.
            b.faceUv[static_cast<int>(BoxFace::PosZ)] = TileAtlas::Uv(p.frontTile);
            // The face colour is the reciprocal of the tint, so the two multiply back to white. A
            // red channel of 0x2E is 46/255 = 0.18, its reciprocal is about 5.54, and the product
            // is 1. The 1e-3 floor prevents a division by zero when a channel is 0.
            b.faceColor[static_cast<int>(BoxFace::PosZ)] =
                glm::vec4(1.0f) / glm::max(p.color, glm::vec4(1e-3f));
        }
        // Unlike the front face, the top and bottom keep the part's tint. A top picture with its
        // own colours therefore needs a white part, as the chest and the TNT block have.
        if (p.topTile >= 0) {
            b.faceUv[static_cast<int>(BoxFace::PosY)] = TileAtlas::Uv(p.topTile);
            b.faceUv[static_cast<int>(BoxFace::NegY)] = TileAtlas::Uv(p.topTile);
        }
        model->parts.push_back(b);
    }
    return model;
}

// Splits a 0xRRGGBB number into channels from 0 to 1 with full alpha. 0xF2A03A gives 242/255,
// 160/255 and 58/255, about 0.95, 0.63 and 0.23. Bits above the lowest 24 are ignored.
glm::vec4 Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, 1.0f};
}
// Multiplying by this tint leaves a tile's own colours unchanged.
constexpr glm::vec4 kWhite{1.0f};

// ItemTile is a scoped enum and does not convert to int by itself, while the override fields of
// Part are ints.
int T(ItemTile t) {
    return static_cast<int>(t);
}

// A character box from its unwrap: pivot and box in texels scaled to world units.
BoxPart SkinPart(std::string_view name, int parent, glm::vec3 pivotTexels, glm::vec3 minTexels) {
    // The box size comes from the same unwrap as its texture rects, so geometry and skin layout
    // cannot drift apart. Callers choose only the pivot and the minimum corner, and the name must
    // be one the unwrap knows.
    const BoxUnwrap& u = CharacterUnwrap(name);
    BoxPart b;
    b.name = std::string(name);
    b.parent = parent;
    b.pivot = pivotTexels * kCharacterTexel;
    b.min = minTexels * kCharacterTexel;
    b.max = (minTexels + glm::vec3(u.w, u.h, u.d)) * kCharacterTexel;
    // Rects are divided by the size of one skin cell, not of the whole atlas. That lets one set of
    // box coordinates serve all skins, with the material's offset and scale picking the cell.
    const glm::vec2 cell(SkinAtlas::kCell);
    for (int f = 0; f < engine::render::kBoxFaces; ++f) {
        const glm::ivec4 r = u.FaceRect(f);
        b.faceUv[static_cast<std::size_t>(f)] =
            engine::render::PixelRect(static_cast<float>(r.x), static_cast<float>(r.y),
                                      static_cast<float>(r.z), static_cast<float>(r.w), cell);
    }
    return b;
}

// Four legs, a body, a head with a face; the shape every pet is varied from.
struct PetShape {
    // The defaults describe a mid-sized four-legged pet, and a builder overrides just what
    // differs. Sizes are full extents in x, y and z, with the face looking towards +Z.
    glm::vec3 body{0.5f, 0.36f, 0.7f};
    glm::vec3 head{0.42f, 0.4f, 0.38f};
    float legLength = 0.2f;
    float legWidth = 0.13f;
    // These three have no default here; the shape helper in PetBuilders fills them from the
    // palette before the shape is used. The belly colour shows on the slab under four-legged pets
    // and on the tip of a bushy tail.
    glm::vec4 fur, belly, accent;
    ItemTile pattern = ItemTile::Fur;
    enum Ears { None, Pointy, Floppy, Long, Round } ears = Pointy;
    enum Tail { NoTail, Short, Bushy, Curl } tail = Short;
    bool bird = false;   // two legs and wings instead of four legs
    bool shell = false;  // a domed shell over the body
};

// Lays out a pet from the ground up: leg length sets the body height, and head, ears and tail are
// placed from the body and head sizes. Changing one size in PetShape therefore moves whatever is
// attached to it. Legs are roots rather than children of the body, so turning the body leaves them
// standing.
ModelPtr Quadruped(std::string name, const PetShape& s, ItemTile face) {
    std::vector<Part> p;
    const float legY = s.legLength;
    // The body is centred on its pivot, so half its height is added to the leg length. With the
    // defaults that is 0.2 + 0.18 = 0.38, and the body spans 0.2 to 0.56.
    const float bodyY = legY + s.body.y * 0.5f;
    p.push_back(Box("Body", "", {0, bodyY, 0}, s.body, s.fur, s.pattern));
    if (s.shell) {
        // The shell overhangs the body sideways and sinks a little into its top. For the turtle,
        // body height 0.2 gives a shell 0.14 tall centred 0.05 above the back, so it runs from
        // 0.02 below the back to 0.12 above it.
        Part shell = Box("Shell", "Body", {0, s.body.y * 0.5f, 0},
                         {s.body.x * 1.25f, s.body.y * 0.7f, s.body.z * 1.1f}, s.accent, ItemTile::Shell,
                         {0, 0.05f, 0});
        p.push_back(shell);
    }
    if (s.bird) {
        // Round birds: the head sits right on top of the body.
        Part head = Box("Head", "Body", {0, s.body.y * 0.5f, 0.02f}, s.head, s.fur, s.pattern,
                        {0, s.head.y * 0.5f, 0});
        head.frontTile = T(face);
        p.push_back(head);
        // The wing hinges near its top edge: the pivot is 0.3 of the body height above the middle,
        // and the box is shifted back down by the same amount. The 0.035 sideways shift is half
        // the wing's thickness, which lays it flat against the outside of the body.
        p.push_back(Box("WingL", "Body", {-s.body.x * 0.5f, s.body.y * 0.3f, 0},
                        {0.07f, s.body.y * 0.7f, s.body.z * 0.7f}, s.accent, ItemTile::Feather,
                        {-0.035f, -s.body.y * 0.3f, 0}));
        p.push_back(Box("WingR", "Body", {s.body.x * 0.5f, s.body.y * 0.3f, 0},
                        {0.07f, s.body.y * 0.7f, s.body.z * 0.7f}, s.accent, ItemTile::Feather,
                        {0.035f, -s.body.y * 0.3f, 0}));
        const glm::vec3 leg{s.legWidth, legY, s.legWidth};
        // Bird legs use a fixed orange instead of a palette colour, and are named LegL and LegR,
        // unlike the four legs of the other branch.
        p.push_back(Box("LegL", "", {-s.body.x * 0.22f, legY, 0}, leg, Hex(0xF2A03A), ItemTile::Plain,
                        {0, -legY * 0.5f, 0}));
        p.push_back(Box("LegR", "", {s.body.x * 0.22f, legY, 0}, leg, Hex(0xF2A03A), ItemTile::Plain,
                        {0, -legY * 0.5f, 0}));
    } else {
        // The head hinges at the front of the body and is set back into it: with its centre 0.35
        // of its depth ahead of the pivot, it reaches from 0.15 of its depth behind the pivot to
        // 0.85 in front. That overlap hides the joint.
        Part head = Box("Head", "Body", {0, s.body.y * 0.25f, s.body.z * 0.5f}, s.head, s.fur, s.pattern,
                        {0, s.head.y * 0.3f, s.head.z * 0.35f});
        head.frontTile = T(face);
        p.push_back(head);
        const glm::vec3 leg{s.legWidth, legY, s.legWidth};
        // Puts the outer side of each leg flush with the side of the body, and its end just inside
        // the front or back. With the defaults lx is 0.25 - 0.065 = 0.185 and lz is 0.35 - 0.078 =
        // 0.272, so a leg ends at 0.337 against the body's 0.35.
        const float lx = s.body.x * 0.5f - s.legWidth * 0.5f, lz = s.body.z * 0.5f - s.legWidth * 0.6f;
        // Legs are darkened to stand out from the body, except under a shell. The alpha factor
        // stays 1 so the darkening does not make them translucent.
        const glm::vec4 legColor = s.shell ? s.fur : s.fur * glm::vec4(0.85f, 0.85f, 0.85f, 1.0f);
        p.push_back(Box("LegFL", "", {-lx, legY, lz}, leg, legColor, s.pattern, {0, -legY * 0.5f, 0}));
        p.push_back(Box("LegFR", "", {lx, legY, lz}, leg, legColor, s.pattern, {0, -legY * 0.5f, 0}));
        p.push_back(Box("LegBL", "", {-lx, legY, -lz}, leg, legColor, s.pattern, {0, -legY * 0.5f, 0}));
        p.push_back(Box("LegBR", "", {lx, legY, -lz}, leg, legColor, s.pattern, {0, -legY * 0.5f, 0}));
        // The belly patch, a slab under the body.
        p.push_back(Box("Belly", "Body", {0, -s.body.y * 0.5f, 0}, {s.body.x * 0.7f, 0.03f, s.body.z * 0.7f},
                        s.belly, ItemTile::Plain, {0, -0.005f, 0}));
    }
    const glm::vec3 hs = s.head;
    // The top of the head measured from the head's pivot. A bird's head starts at its pivot, so
    // this is the full height; the other heads are centred at 0.3 of their height, so the top is
    // at 0.3 + 0.5 = 0.8 of it, or 0.32 with the default head.
    const float earBaseY = s.bird ? s.head.y : s.head.y * 0.3f + s.head.y * 0.5f;
    const float earZ = s.bird ? 0.0f : s.head.z * 0.3f;
    switch (s.ears) {
        case PetShape::Pointy:
            p.push_back(Box("EarL", "Head", {-hs.x * 0.3f, earBaseY, earZ}, {0.11f, 0.14f, 0.06f}, s.accent,
                            s.pattern, {0, 0.07f, 0}));
            p.push_back(Box("EarR", "Head", {hs.x * 0.3f, earBaseY, earZ}, {0.11f, 0.14f, 0.06f}, s.accent,
                            s.pattern, {0, 0.07f, 0}));
            break;
        case PetShape::Floppy:
            // Floppy ears hang from the sides of the head: the box reaches 0.21 down and only 0.01
            // up from its pivot, and is pushed out by half its thickness. The upright kinds grow
            // from the top of the head instead.
            p.push_back(Box("EarL", "Head", {-hs.x * 0.5f, earBaseY - 0.02f, earZ}, {0.07f, 0.22f, 0.16f},
                            s.accent, s.pattern, {-0.035f, -0.1f, 0}));
            p.push_back(Box("EarR", "Head", {hs.x * 0.5f, earBaseY - 0.02f, earZ}, {0.07f, 0.22f, 0.16f},
                            s.accent, s.pattern, {0.035f, -0.1f, 0}));
            break;
        case PetShape::Long:
            // Long ears take the fur colour, while the other kinds take the accent colour.
            p.push_back(Box("EarL", "Head", {-hs.x * 0.22f, earBaseY, earZ}, {0.1f, 0.36f, 0.06f}, s.fur,
                            s.pattern, {0, 0.18f, 0}));
            p.push_back(Box("EarR", "Head", {hs.x * 0.22f, earBaseY, earZ}, {0.1f, 0.36f, 0.06f}, s.fur,
                            s.pattern, {0, 0.18f, 0}));
            break;
        case PetShape::Round:
            p.push_back(Box("EarL", "Head", {-hs.x * 0.38f, earBaseY, earZ}, {0.13f, 0.11f, 0.06f}, s.accent,
                            s.pattern, {0, 0.05f, 0}));
            p.push_back(Box("EarR", "Head", {hs.x * 0.38f, earBaseY, earZ}, {0.13f, 0.11f, 0.06f}, s.accent,
                            s.pattern, {0, 0.05f, 0}));
            break;
        case PetShape::None:
            break;
    }
    switch (s.tail) {
        case PetShape::Short:
            p.push_back(Box("Tail", "Body", {0, s.body.y * 0.3f, -s.body.z * 0.5f}, {0.08f, 0.08f, 0.18f},
                            s.fur, s.pattern, {0, 0.02f, -0.09f}));
            break;
        case PetShape::Bushy:
            p.push_back(Box("Tail", "Body", {0, s.body.y * 0.2f, -s.body.z * 0.5f}, {0.18f, 0.18f, 0.42f},
                            s.fur, s.pattern, {0, 0.06f, -0.21f}));
            // The tip starts where the tail ends, 0.42 behind the tail's pivot, and is its child,
            // so it follows when the tail swings. It must be pushed after the tail for Build to
            // find its parent.
            p.push_back(Box("TailTip", "Tail", {0, 0.06f, -0.42f}, {0.18f, 0.18f, 0.14f}, s.belly, s.pattern,
                            {0, 0, -0.07f}));
            break;
        case PetShape::Curl:
            p.push_back(Box("Tail", "Body", {0, s.body.y * 0.3f, -s.body.z * 0.5f}, {0.07f, 0.16f, 0.07f},
                            s.accent, s.pattern, {0, 0.08f, -0.03f}));
            break;
        case PetShape::NoTail:
            break;
    }
    return Build(std::move(name), p);
}

// Returns one builder per pet, in id order. Pet uses the position in this list as the id, so a new
// pet goes at the end, with a matching palette row, face tile, name and kPetCount. The builders
// capture by value because they outlive the local shape helper.
std::vector<std::function<ModelPtr()>> PetBuilders() {
    using S = PetShape;
    // Starts a pet from the default shape with its three palette colours filled in; the builder
    // then changes sizes and features.
    auto shape = [](int id) {
        const PetPalette& c = PetColors(id);
        S s;
        s.fur = Hex(c.fur);
        s.belly = Hex(c.belly);
        s.accent = Hex(c.accent);
        return s;
    };
    return {
        [=] {  // 0 puppy
            S s = shape(0);
            // Settings a builder does not mention keep the PetShape defaults, so the puppy has the
            // default body, legs and short tail, and the kitten its pointy ears.
            s.ears = S::Floppy;
            return Quadruped("Pet_Puppy", s, PetFace(0));
        },
        [=] {  // 1 kitten
            S s = shape(1);
            s.pattern = ItemTile::Stripes;
            s.body = {0.42f, 0.32f, 0.62f};
            s.tail = S::Curl;
            return Quadruped("Pet_Kitten", s, PetFace(1));
        },
        [=] {  // 2 bunny
            S s = shape(2);
            s.ears = S::Long;
            s.body = {0.4f, 0.34f, 0.5f};
            s.legLength = 0.14f;
            return Quadruped("Pet_Bunny", s, PetFace(2));
        },
        [=] {  // 3 piglet
            S s = shape(3);
            s.pattern = ItemTile::Plain;
            s.body = {0.52f, 0.4f, 0.66f};
            s.tail = S::Curl;
            s.legLength = 0.16f;
            return Quadruped("Pet_Piglet", s, PetFace(3));
        },
        [=] {  // 4 chick
            S s = shape(4);
            s.pattern = ItemTile::Feather;
            // Bird shapes stack legs, body and head directly, so their heights add up: 0.12 + 0.3
            // + 0.3 makes the chick 0.72 tall.
            s.bird = true;
            s.body = {0.38f, 0.3f, 0.36f};
            s.head = {0.34f, 0.3f, 0.32f};
            s.legLength = 0.12f;
            s.legWidth = 0.06f;
            s.ears = S::None;
            s.tail = S::NoTail;
            return Quadruped("Pet_Chick", s, PetFace(4));
        },
        [=] {  // 5 fox
            S s = shape(5);
            s.tail = S::Bushy;
            s.body = {0.44f, 0.34f, 0.7f};
            return Quadruped("Pet_Fox", s, PetFace(5));
        },
        [=] {  // 6 penguin
            S s = shape(6);
            s.pattern = ItemTile::Plain;
            s.bird = true;
            s.body = {0.42f, 0.48f, 0.36f};
            s.head = {0.36f, 0.3f, 0.34f};
            s.legLength = 0.08f;
            s.legWidth = 0.1f;
            s.ears = S::None;
            s.tail = S::NoTail;
            return Quadruped("Pet_Penguin", s, PetFace(6));
        },
        [=] {  // 7 turtle
            S s = shape(7);
            s.pattern = ItemTile::Scales;
            // The accent colour goes to the shell here, since this pet has no ears. The short
            // default tail remains.
            s.shell = true;
            s.body = {0.5f, 0.2f, 0.6f};
            s.head = {0.26f, 0.24f, 0.26f};
            s.legLength = 0.12f;
            s.ears = S::None;
            return Quadruped("Pet_Turtle", s, PetFace(7));
        },
        [=] {  // 8 bear cub
            S s = shape(8);
            s.ears = S::Round;
            s.body = {0.56f, 0.42f, 0.66f};
            s.head = {0.46f, 0.42f, 0.4f};
            s.tail = S::Short;
            return Quadruped("Pet_BearCub", s, PetFace(8));
        },
        [=] {  // 9 owl
            S s = shape(9);
            s.pattern = ItemTile::Feather;
            s.bird = true;
            s.body = {0.4f, 0.4f, 0.34f};
            s.head = {0.42f, 0.34f, 0.36f};
            s.legLength = 0.08f;
            s.legWidth = 0.07f;
            s.ears = S::Pointy;
            s.tail = S::NoTail;
            return Quadruped("Pet_Owl", s, PetFace(9));
        },
    };
}

// Runs the builder on the first call and returns the kept model afterwards. This works because
// each lambda expression has its own type, which gives each caller its own instance of the
// template and its own static. Passing function pointers or std::function objects of one type
// would make their callers share a single model.
template <class F>
ModelPtr Once(F build) {
    static const ModelPtr model = build();
    return model;
}

}  // namespace

// Rows are in pet id order. A list shorter than kPetCount would still compile and leave the
// remaining rows at their defaults, so add a row whenever the count grows.
const std::array<PetPalette, kPetCount>& PetPalettes() {
    static const std::array<PetPalette, kPetCount> palettes = {{
        {0xD9A066, 0xF4E1C1, 0x8A5A33},
        {0xA7A9B4, 0xECECF2, 0x6F7280},
        {0xF7F4F0, 0xFFD8E4, 0xFFB3C8},
        {0xF6A5B8, 0xFBC9D5, 0xE07C98},
        {0xFFE04A, 0xFFF3A8, 0xFFC21F},
        {0xF2772E, 0xFFF1E0, 0x40302A},
        {0x2E3548, 0xF5F5F5, 0x232838},
        {0x7FCB5B, 0xE8E3A0, 0x3F8A4A},
        {0x8B5A3C, 0xD2A679, 0x5E3B27},
        {0x9C7A54, 0xE9D6B0, 0x6B4F34},
    }};
    return palettes;
}

// An id outside 0 to kPetCount - 1 falls back to pet 0. The range is tested while the id is still
// signed; cast first, -1 would become a huge index.
const PetPalette& PetColors(int id) {
    return PetPalettes()[static_cast<std::size_t>(id >= 0 && id < kPetCount ? id : 0)];
}

namespace models {

// The skinned figure, built once. Body is pushed first because head and arms name their parent by
// the literal index 0; the legs are roots, so they stay put when the body leans.
ModelPtr Character() {
    static const ModelPtr model = [] {
        auto m = std::make_shared<ModelDef>();
        m->name = "Character";
        // Texel units: legs 7 tall, body 8, head 10; the character's right is +X.
        m->parts.push_back(SkinPart("Body", -1, {0, 7, 0}, {-4, 0, -2.5f}));
        m->parts.push_back(SkinPart("Head", 0, {0, 8, 0}, {-5, 0, -5}));
        // The arm's inner side is at 5.5 - 1.5 = 4 texels, level with the body's side, and its
        // lower end is at 7.6 - 8.6 = -1, one texel below the waist. The 7.6 is the shoulder
        // height at which it hinges.
        m->parts.push_back(SkinPart("ArmR", 0, {5.5f, 7.6f, 0}, {-1.5f, -8.6f, -1.5f}));
        m->parts.push_back(SkinPart("ArmL", 0, {-5.5f, 7.6f, 0}, {-1.5f, -8.6f, -1.5f}));
        // The leg hinges at the hip, 7 texels up, and reaches 7 down from there, which puts the
        // sole at y 0.
        m->parts.push_back(SkinPart("LegR", -1, {2, 7, 0}, {-2, -7, -2}));
        m->parts.push_back(SkinPart("LegL", -1, {-2, 7, 0}, {-2, -7, -2}));
        return ModelPtr(std::move(m));
    }();
    return model;
}

ModelPtr Hand() {
    static const ModelPtr model = [] {
        auto m = std::make_shared<ModelDef>();
        m->name = "Hand";
        // The right arm held forward from the shoulder, as the first-person camera sees it.
        BoxPart arm = SkinPart("ArmR", -1, {0, 0, 0}, {-1.5f, -8.6f, -1.5f});
        arm.restEuler = {-80.0f, 0.0f, 0.0f};
        m->parts.push_back(arm);
        return ModelPtr(std::move(m));
    }();
    return model;
}

// The first call builds the whole set of pets, whichever id is asked for. Later calls only index
// the list, and an id out of range gives pet 0.
ModelPtr Pet(int id) {
    static const std::vector<ModelPtr> pets = [] {
        std::vector<ModelPtr> out;
        // The position in this list becomes the pet id, so there must be at least kPetCount
        // builders.
        for (auto& build : PetBuilders()) out.push_back(build());
        return out;
    }();
    return pets[static_cast<std::size_t>(id >= 0 && id < kPetCount ? id : 0)];
}

// A heavy two-legged figure. The legs hinge at y 0.6, exactly where the body begins, and the body
// reaches up to 1.4, where the head is set on.
ModelPtr Brute() {
    return Once([] {
        const glm::vec4 skin = Hex(kBruteSkin), cloth = Hex(0x7A4B8C), dark = Hex(0x3F2A4A);
        std::vector<Part> p;
        p.push_back(
            Box("Body", "", {0, 0.6f, 0}, {0.9f, 0.8f, 0.55f}, cloth, ItemTile::Stripes, {0, 0.4f, 0}));
        Part head =
            Box("Head", "Body", {0, 0.8f, 0.05f}, {0.7f, 0.6f, 0.6f}, kWhite, ItemTile::Plain, {0, 0.3f, 0});
        head.frontTile = T(ItemTile::BruteFace);
        // Replaces the white given to Box. Build works out the untinted face from this final
        // colour, so the skin tint reaches the other sides of the head but not the face picture.
        head.color = skin;
        p.push_back(head);
        p.push_back(Box("HornL", "Head", {-0.25f, 0.6f, 0}, {0.1f, 0.2f, 0.1f}, Hex(0xF4EAD0),
                        ItemTile::Plain, {0, 0.1f, 0}));
        p.push_back(Box("HornR", "Head", {0.25f, 0.6f, 0}, {0.1f, 0.2f, 0.1f}, Hex(0xF4EAD0), ItemTile::Plain,
                        {0, 0.1f, 0}));
        p.push_back(
            Box("ArmR", "Body", {0.6f, 0.7f, 0}, {0.3f, 0.75f, 0.3f}, skin, ItemTile::Plain, {0, -0.3f, 0}));
        // Scaling the colour by 0.85 also scales alpha to 0.85, and the added 0.15 brings it back
        // to 1. The fist is centred near the end of the arm and overlaps it, so no gap opens at
        // the wrist.
        p.push_back(Box("FistR", "ArmR", {0, -0.7f, 0}, {0.42f, 0.36f, 0.42f},
                        skin * 0.85f + glm::vec4(0, 0, 0, 0.15f), ItemTile::Plain));
        p.push_back(
            Box("ArmL", "Body", {-0.6f, 0.7f, 0}, {0.3f, 0.75f, 0.3f}, skin, ItemTile::Plain, {0, -0.3f, 0}));
        p.push_back(Box("FistL", "ArmL", {0, -0.7f, 0}, {0.42f, 0.36f, 0.42f},
                        skin * 0.85f + glm::vec4(0, 0, 0, 0.15f), ItemTile::Plain));
        p.push_back(
            Box("LegR", "", {0.22f, 0.6f, 0}, {0.32f, 0.6f, 0.36f}, dark, ItemTile::Plain, {0, -0.3f, 0}));
        p.push_back(
            Box("LegL", "", {-0.22f, 0.6f, 0}, {0.32f, 0.6f, 0.36f}, dark, ItemTile::Plain, {0, -0.3f, 0}));
        return Build("Enemy_Brute", p);
    });
}

// A low six-legged body with its head in front. The legs are roots that hinge at the height of the
// body's middle, and their boxes are shifted outwards for a splayed stance, the middle pair
// slightly more than the others.
ModelPtr Crawler() {
    return Once([] {
        const glm::vec4 shell = Hex(0x5B3FA8), legs = Hex(0x2B2140);
        std::vector<Part> p;
        p.push_back(Box("Body", "", {0, 0.45f, 0}, {0.9f, 0.4f, 1.1f}, shell, ItemTile::Shell));
        Part head =
            Box("Head", "Body", {0, 0.0f, 0.55f}, {0.6f, 0.4f, 0.4f}, kWhite, ItemTile::Plain, {0, 0, 0.2f});
        head.frontTile = T(ItemTile::CrawlerFace);
        head.color = Hex(kCrawlerHead);
        p.push_back(head);
        p.push_back(Box("JawL", "Head", {-0.18f, -0.12f, 0.4f}, {0.08f, 0.08f, 0.22f}, Hex(0xEDE3FF),
                        ItemTile::Plain, {0, 0, 0.1f}));
        p.push_back(Box("JawR", "Head", {0.18f, -0.12f, 0.4f}, {0.08f, 0.08f, 0.22f}, Hex(0xEDE3FF),
                        ItemTile::Plain, {0, 0, 0.1f}));
        const glm::vec3 leg{0.12f, 0.45f, 0.12f};
        p.push_back(Box("LegFL", "", {-0.5f, 0.45f, 0.35f}, leg, legs, ItemTile::Plain, {-0.08f, -0.22f, 0}));
        p.push_back(Box("LegFR", "", {0.5f, 0.45f, 0.35f}, leg, legs, ItemTile::Plain, {0.08f, -0.22f, 0}));
        p.push_back(Box("LegML", "", {-0.5f, 0.45f, 0.0f}, leg, legs, ItemTile::Plain, {-0.1f, -0.22f, 0}));
        p.push_back(Box("LegMR", "", {0.5f, 0.45f, 0.0f}, leg, legs, ItemTile::Plain, {0.1f, -0.22f, 0}));
        p.push_back(
            Box("LegBL", "", {-0.5f, 0.45f, -0.35f}, leg, legs, ItemTile::Plain, {-0.08f, -0.22f, 0}));
        p.push_back(Box("LegBR", "", {0.5f, 0.45f, -0.35f}, leg, legs, ItemTile::Plain, {0.08f, -0.22f, 0}));
        // A thin plate lying on the back: the pivot is at the body's top, 0.2 above its middle,
        // and the centre is raised by half the plate's thickness.
        Part spot = Box("Glow", "Body", {0, 0.2f, -0.1f}, {0.5f, 0.04f, 0.5f}, Hex(0x7CF0FF), ItemTile::Glow,
                        {0, 0.02f, 0});
        spot.glow = 1.0f;
        p.push_back(spot);
        return Build("Enemy_Crawler", p);
    });
}

// The longest chains of parts here: body, neck, head, snout and muzzle to the front, and three
// tail pieces behind. Turning one piece carries everything further along its chain.
ModelPtr Dragon() {
    return Once([] {
        const glm::vec4 scale = Hex(kDragonScale), belly = Hex(0xF2C14E), wing = Hex(0x8E1F3A),
                        horn = Hex(0xF7EBD3);
        std::vector<Part> p;
        Part body = Box("Body", "", {0, 2.0f, 0}, {1.6f, 1.3f, 2.6f}, scale, ItemTile::Scales);
        body.topTile = T(ItemTile::Scales);
        p.push_back(body);
        p.push_back(Box("BellyPlate", "Body", {0, -0.65f, 0}, {1.2f, 0.06f, 2.2f}, belly,
                        ItemTile::DragonBelly, {0, -0.02f, 0}));
        p.push_back(Box("Neck", "Body", {0, 0.4f, 1.2f}, {0.8f, 0.8f, 1.1f}, scale, ItemTile::Scales,
                        {0, 0.3f, 0.45f}));
        Part head = Box("Head", "Neck", {0, 0.6f, 0.9f}, {1.1f, 0.9f, 1.2f}, kWhite, ItemTile::Scales,
                        {0, 0.1f, 0.5f});
        head.color = scale;
        head.frontTile = T(ItemTile::DragonFace);
        p.push_back(head);
        p.push_back(Box("Snout", "Head", {0, -0.1f, 1.1f}, {0.8f, 0.45f, 0.5f}, scale, ItemTile::Scales,
                        {0, 0, 0.25f}));
        p.push_back(Box("Jaw", "Head", {0, -0.4f, 0.6f}, {0.75f, 0.2f, 1.0f}, belly, ItemTile::DragonBelly,
                        {0, 0, 0.35f}));
        p.push_back(Box("HornL", "Head", {-0.35f, 0.5f, 0.1f}, {0.16f, 0.5f, 0.16f}, horn, ItemTile::Plain,
                        {0, 0.2f, -0.1f}));
        p.push_back(Box("HornR", "Head", {0.35f, 0.5f, 0.1f}, {0.16f, 0.5f, 0.16f}, horn, ItemTile::Plain,
                        {0, 0.2f, -0.1f}));
        // Adding the pivots from the body outwards gives the muzzle's place at rest: y is 2.0 +
        // 0.4 + 0.6 - 0.1 + 0.05 = 2.95 and z is 1.2 + 0.9 + 1.1 + 0.52 = 3.72. Moving the neck,
        // head or snout moves it too.
        Part gun = Box("GunTip", "Snout", {0, 0.05f, 0.52f}, {0.36f, 0.26f, 0.14f}, Hex(0xFFB347),
                       ItemTile::GunTip, {0, 0, 0.07f});
        gun.glow = 0.9f;
        p.push_back(gun);
        // Each wing hinges along its inner edge: the pivot is at the body's side, 0.8 from the
        // middle, and the box is shifted out by 1.3, half its span.
        Part wingL = Box("WingL", "Body", {-0.8f, 0.55f, 0.2f}, {2.6f, 0.08f, 1.8f}, wing, ItemTile::Wing,
                         {-1.3f, 0, -0.2f});
        Part wingR = Box("WingR", "Body", {0.8f, 0.55f, 0.2f}, {2.6f, 0.08f, 1.8f}, wing, ItemTile::Wing,
                         {1.3f, 0, -0.2f});
        // Opposite signs mirror the resting tilt, because the wings extend in opposite directions
        // along x.
        wingL.rest = {0, 0, -18};
        wingR.rest = {0, 0, 18};
        p.push_back(wingL);
        p.push_back(wingR);
        // A child of the wing, so it takes on the resting tilt and any flapping without a rotation
        // of its own.
        p.push_back(Box("WingBoneL", "WingL", {0, 0.06f, 0.7f}, {2.6f, 0.12f, 0.14f}, horn, ItemTile::Plain,
                        {-1.3f, 0, 0}));
        p.push_back(Box("WingBoneR", "WingR", {0, 0.06f, 0.7f}, {2.6f, 0.12f, 0.14f}, horn, ItemTile::Plain,
                        {1.3f, 0, 0}));
        p.push_back(Box("Tail", "Body", {0, 0.1f, -1.3f}, {0.7f, 0.6f, 1.4f}, scale, ItemTile::Scales,
                        {0, 0, -0.7f}));
        // Each tail piece starts at the far end of the one before it, so these pivots repeat the
        // previous lengths, 1.4 and 1.2. Change a length and the next pivot has to follow.
        p.push_back(
            Box("Tail2", "Tail", {0, 0, -1.4f}, {0.4f, 0.36f, 1.2f}, scale, ItemTile::Scales, {0, 0, -0.6f}));
        p.push_back(Box("TailTip", "Tail2", {0, 0, -1.2f}, {0.7f, 0.12f, 0.5f}, belly, ItemTile::Plain,
                        {0, 0, -0.25f}));
        const glm::vec3 leg{0.45f, 1.2f, 0.5f};
        p.push_back(Box("LegFL", "", {-0.6f, 1.3f, 0.8f}, leg, scale, ItemTile::Scales, {0, -0.6f, 0}));
        p.push_back(Box("LegFR", "", {0.6f, 1.3f, 0.8f}, leg, scale, ItemTile::Scales, {0, -0.6f, 0}));
        p.push_back(Box("LegBL", "", {-0.6f, 1.3f, -0.8f}, leg, scale, ItemTile::Scales, {0, -0.6f, 0}));
        p.push_back(Box("LegBR", "", {0.6f, 1.3f, -0.8f}, leg, scale, ItemTile::Scales, {0, -0.6f, 0}));
        return Build("Dragon", p);
    });
}

// Approximates a disc with three overlapping boxes: a square face, plus a tall and a wide rim that
// together leave the corners stepped. The coin is centred on its pivot at y 0.5, so it can spin in
// place.
ModelPtr Coin() {
    return Once([] {
        Part face = Box("Coin", "", {0, 0.5f, 0}, {0.62f, 0.62f, 0.1f}, kWhite, ItemTile::CoinFace);
        face.glow = 0.25f;
        // The rims are 0.08 thick against 0.1 for the face, which leaves the picture standing 0.01
        // proud on either side instead of fighting with the rim for the same plane.
        Part rim = Box("Rim", "Coin", {0, 0, 0}, {0.5f, 0.74f, 0.08f}, Hex(0xF5B82E), ItemTile::Plain);
        Part rim2 = Box("Rim2", "Coin", {0, 0, 0}, {0.74f, 0.5f, 0.08f}, Hex(0xF5B82E), ItemTile::Plain);
        rim.glow = rim2.glow = 0.25f;
        return Build("Coin", {face, rim, rim2});
    });
}

ModelPtr Chest() {
    return Once([] {
        Part base =
            Box("Base", "", {0, 0, 0}, {0.9f, 0.5f, 0.64f}, kWhite, ItemTile::ChestSide, {0, 0.25f, 0});
        base.frontTile = T(ItemTile::ChestFront);
        base.topTile = T(ItemTile::ChestTop);
        // The lid hinges on the back top edge of the base, at z -0.32, half the base's depth. Its
        // box lies wholly in front of that hinge, from 0 to 0.66, so a turn about x swings it open
        // like a real lid.
        Part lid = Box("Lid", "Base", {0, 0.5f, -0.32f}, {0.92f, 0.26f, 0.66f}, kWhite, ItemTile::ChestSide,
                       {0, 0.13f, 0.33f});
        lid.topTile = T(ItemTile::ChestTop);
        // Attached to the front of the lid, not to the base, so it lifts with the lid.
        Part lock = Box("Lock", "Lid", {0, 0.02f, 0.66f}, {0.16f, 0.2f, 0.06f}, Hex(0xFFD34D),
                        ItemTile::Metal, {0, 0, 0.03f});
        lock.glow = 0.3f;
        return Build("Chest", {base, lid, lock});
    });
}

// A one-unit cube standing on y 0, with the fuse and the spark chained on top, so moving the block
// carries both.
ModelPtr Tnt() {
    return Once([] {
        Part block = Box("Tnt", "", {0, 0.5f, 0}, {1, 1, 1}, kWhite, ItemTile::TntSide);
        block.topTile = T(ItemTile::TntTop);
        Part fuse = Box("Fuse", "Tnt", {0, 0.5f, 0}, {0.08f, 0.2f, 0.08f}, Hex(0x4A3A2A), ItemTile::Plain,
                        {0, 0.1f, 0});
        Part spark =
            Box("Spark", "Fuse", {0, 0.22f, 0}, {0.12f, 0.12f, 0.12f}, Hex(0xFFE27A), ItemTile::Glow);
        spark.glow = 1.0f;
        return Build("Tnt", {block, fuse, spark});
    });
}

ModelPtr SafeZone() {
    return Once([] {
        // A unit slab the zone scales to its size; its one tile spans the whole zone.
        Part pad = Box("Pad", "", {0, 0, 0}, {1, 1, 1}, kWhite, ItemTile::SafeZone, {0, 0.5f, 0});
        pad.glow = 0.3f;
        return Build("SafeZone", {pad});
    });
}

ModelPtr Checkpoint() {
    return Once([] {
        Part base =
            Box("Base", "", {0, 0, 0}, {1.2f, 0.2f, 1.2f}, Hex(0xD9DEE8), ItemTile::Stone, {0, 0.1f, 0});
        Part ring = Box("Ring", "Base", {0, 0.2f, 0}, {0.9f, 0.08f, 0.9f}, Hex(0x39E6C4), ItemTile::Glow,
                        {0, 0.04f, 0});
        ring.glow = 1.0f;
        Part pole = Box("Pole", "Base", {0, 0.2f, 0}, {0.12f, 1.6f, 0.12f}, Hex(0xF2F2F2), ItemTile::Metal,
                        {0, 0.8f, 0});
        // The flag hangs from the edge of the pole: its pivot is 0.06 out, half the pole's width,
        // and the box extends 0.6 away from there. Turning it about y swings it around that edge.
        Part flag = Box("Flag", "Pole", {0.06f, 1.55f, 0}, {0.6f, 0.4f, 0.04f}, Hex(0x39E6C4),
                        ItemTile::Banner, {0.3f, -0.2f, 0});
        flag.glow = 0.3f;
        Part crystal =
            Box("Crystal", "Base", {0, 1.0f, 0.0f}, {0.28f, 0.28f, 0.28f}, Hex(0x9BFFF0), ItemTile::Crystal);
        crystal.rest = {45, 0, 45};
        crystal.glow = 0.8f;
        // This replaces the pivot given to Box and is the one Build reads. It puts the crystal at
        // x -0.45, on the other side of the pole from the flag.
        crystal.pivot = {-0.45f, 1.1f, 0.0f};
        return Build("Checkpoint", {base, ring, pole, flag, crystal});
    });
}

// Two pillars with caps carry a checkered beam. The pillars' inner sides are at 1.6 - 0.25 = 1.35,
// which leaves an opening 2.7 wide.
ModelPtr FinishGate() {
    return Once([] {
        const glm::vec4 stone = Hex(0xF3E9D2), gold = Hex(0xFFC93C);
        std::vector<Part> p;
        p.push_back(
            Box("PillarL", "", {-1.6f, 0, 0}, {0.5f, 3.0f, 0.5f}, stone, ItemTile::Stone, {0, 1.5f, 0}));
        p.push_back(
            Box("PillarR", "", {1.6f, 0, 0}, {0.5f, 3.0f, 0.5f}, stone, ItemTile::Stone, {0, 1.5f, 0}));
        p.push_back(
            Box("CapL", "PillarL", {0, 3.0f, 0}, {0.7f, 0.2f, 0.7f}, gold, ItemTile::Metal, {0, 0.1f, 0}));
        p.push_back(
            Box("CapR", "PillarR", {0, 3.0f, 0}, {0.7f, 0.2f, 0.7f}, gold, ItemTile::Metal, {0, 0.1f, 0}));
        // The beam is a root, so its height repeats the pillar and cap heights, 3.0 + 0.2. Its
        // half width of 1.95 matches the caps' outer edges, 1.6 + 0.35.
        Part beam =
            Box("Beam", "", {0, 3.2f, 0}, {3.9f, 0.6f, 0.5f}, kWhite, ItemTile::GateChecker, {0, 0.3f, 0});
        p.push_back(beam);
        // Hangs under the beam at its front edge. The lower end is at 3.2 - 0.55 = 2.65, which is
        // the headroom beneath the gate.
        Part banner = Box("Banner", "Beam", {0, 0.0f, 0.26f}, {2.2f, 0.5f, 0.04f}, Hex(0xFF5A5F),
                          ItemTile::Banner, {0, -0.3f, 0});
        banner.glow = 0.2f;
        p.push_back(banner);
        // Turned by 45 degrees, the 0.4 square reaches 0.283 from its centre, so its lowest corner
        // is at about 0.617, just above the beam's top at 0.6.
        Part star = Box("Star", "Beam", {0, 0.9f, 0}, {0.4f, 0.4f, 0.1f}, gold, ItemTile::Glow);
        star.rest = {0, 0, 45};
        star.glow = 0.9f;
        p.push_back(star);
        return Build("FinishGate", p);
    });
}

ModelPtr Water() {
    return Once([] {
        const glm::vec4 rim = Hex(0xB8C4D6);
        std::vector<Part> p;
        p.push_back(Box("Basin", "", {0, 0, 0}, {1.0f, 0.35f, 1.0f}, rim, ItemTile::Stone, {0, 0.175f, 0}));
        Part water = Box("Surface", "Basin", {0, 0.35f, 0}, {0.8f, 0.04f, 0.8f}, Hex(0x4FC3FF),
                         ItemTile::Water, {0, 0.0f, 0});
        water.glow = 0.35f;
        p.push_back(water);
        // Centred on its pivot and 0.38 tall, the drop spans 0.66 to 1.04 and floats clear of the
        // surface below, which ends at 0.37.
        Part orb = Box("Drop", "Basin", {0, 0.85f, 0}, {0.3f, 0.38f, 0.3f}, Hex(0x7FD8FF), ItemTile::Water);
        orb.glow = 0.5f;
        p.push_back(orb);
        return Build("Water", p);
    });
}

ModelPtr MagmaFire() {
    return Once([] {
        std::vector<Part> p;
        p.push_back(
            Box("Brazier", "", {0, 0, 0}, {1.0f, 0.4f, 1.0f}, Hex(0x3A3340), ItemTile::Stone, {0, 0.2f, 0}));
        Part coals = Box("Coals", "Brazier", {0, 0.4f, 0}, {0.8f, 0.06f, 0.8f}, Hex(0xFF6A1F),
                         ItemTile::Flame, {0, 0.03f, 0});
        coals.glow = 1.0f;
        p.push_back(coals);
        // Local table for parts that differ only in place, size and colour. The last one is
        // narrower but taller than the first, 0.95 against 0.7, so its pale core shows above the
        // orange flame around it.
        const struct {
            const char* name;
            glm::vec3 pivot, size;
            unsigned color;
        } flames[] = {{"Flame", {0, 0.45f, 0}, {0.5f, 0.7f, 0.5f}, 0xFF7A1A},
                      {"Flame2", {0.18f, 0.45f, 0.12f}, {0.3f, 0.5f, 0.3f}, 0xFFB11F},
                      {"Flame3", {-0.16f, 0.45f, -0.14f}, {0.28f, 0.42f, 0.28f}, 0xFFD84A},
                      {"FlameCore", {0, 0.45f, 0}, {0.22f, 0.95f, 0.22f}, 0xFFF3A0}};
        for (const auto& f : flames) {
            // The centre is half the height above the pivot, so a flame stands on its pivot and
            // stretching it in y makes it grow upwards. The shared base at 0.45 is just under the
            // coals' top at 0.46, which hides the bottom faces.
            Part flame = Box(f.name, "Brazier", f.pivot, f.size, Hex(f.color), ItemTile::Flame,
                             {0, f.size.y * 0.5f, 0});
            flame.glow = 1.0f;
            p.push_back(flame);
        }
        return Build("MagmaFire", p);
    });
}

// Rounds the egg with four stacked boxes of widths 0.62, 0.7, 0.56 and 0.34. Each box sits on the
// one below and is its child, so a pivot must equal the height of the previous box. The total
// height is 0.3 + 0.36 + 0.28 + 0.14 = 1.08.
ModelPtr Egg() {
    return Once([] {
        const glm::vec4 shell = Hex(0xF6EEDC);
        std::vector<Part> p;
        p.push_back(
            Box("Egg", "", {0, 0, 0}, {0.62f, 0.3f, 0.62f}, shell, ItemTile::EggSpots, {0, 0.15f, 0}));
        p.push_back(Box("Middle", "Egg", {0, 0.3f, 0}, {0.7f, 0.36f, 0.7f}, shell, ItemTile::EggSpots,
                        {0, 0.18f, 0}));
        p.push_back(Box("Upper", "Middle", {0, 0.36f, 0}, {0.56f, 0.28f, 0.56f}, shell, ItemTile::EggSpots,
                        {0, 0.14f, 0}));
        p.push_back(Box("Cap", "Upper", {0, 0.28f, 0}, {0.34f, 0.14f, 0.34f}, shell, ItemTile::EggSpots,
                        {0, 0.07f, 0}));
        return Build("Egg", p);
    });
}

ModelPtr Cage() {
    return Once([] {
        const glm::vec4 metal = Hex(0x8D97A8), dark = Hex(0x4B5262);
        std::vector<Part> p;
        p.push_back(Box("Floor", "", {0, 0, 0}, {1.8f, 0.16f, 1.8f}, dark, ItemTile::Metal, {0, 0.08f, 0}));
        p.push_back(
            Box("Roof", "Floor", {0, 2.0f, 0}, {1.8f, 0.16f, 1.8f}, dark, ItemTile::Metal, {0, 0.08f, 0}));
        int n = 0;
        for (int side = 0; side < 4; ++side)
            for (int k = 0; k < 4; ++k) {
                // Spreads four bars evenly from -0.8 to 0.8; k from 0 to 3 gives -0.8, -0.267,
                // 0.267 and 0.8.
                const float t = -0.8f + 1.6f * static_cast<float>(k) / 3.0f;
                glm::vec3 pos = side == 0   ? glm::vec3(t, 0, 0.8f)
                                : side == 1 ? glm::vec3(t, 0, -0.8f)
                                : side == 2 ? glm::vec3(0.8f, 0, t)
                                            : glm::vec3(-0.8f, 0, t);
                if (side >= 2 && (k == 0 || k == 3)) continue;  // corners already stand
                // The number advances only for bars that are really added, so names run without
                // gaps from Bar0 to Bar11: four on each of the first two sides and two on each of
                // the others. A bar stands on the floor's top at 0.16 and ends at 2.0, where the
                // roof begins.
                p.push_back(Box("Bar" + std::to_string(n++), "Floor", pos + glm::vec3(0, 0.16f, 0),
                                {0.1f, 1.84f, 0.1f}, metal, ItemTile::CageBar, {0, 0.92f, 0}));
            }
        // This plate is 0.4 wide and fits between the two middle bars of the +X side, whose facing
        // edges are at -0.217 and 0.217.
        p.push_back(Box("Door", "Floor", {0.8f, 0.16f, 0.0f}, {0.12f, 0.5f, 0.4f}, Hex(0xFFC93C),
                        ItemTile::Metal, {0.02f, 0.9f, 0}));
        return Build("Cage", p);
    });
}

}  // namespace models

// Lists the models under short names, which differ from the names stored inside them, such as
// Brute against Enemy_Brute. The first call builds whatever has not been built yet.
std::vector<ModelEntry> AllModels() {
    // The flag is true for the two models made with SkinPart, whose texture rects cover a single
    // skin cell; the others use the items atlas.
    std::vector<ModelEntry> out = {{"Character", models::Character(), true}, {"Hand", models::Hand(), true}};
    for (int i = 0; i < kPetCount; ++i) out.push_back({std::string(PetName(i)), models::Pet(i), false});
    out.push_back({"Brute", models::Brute(), false});
    out.push_back({"Crawler", models::Crawler(), false});
    out.push_back({"Dragon", models::Dragon(), false});
    out.push_back({"Coin", models::Coin(), false});
    out.push_back({"Chest", models::Chest(), false});
    out.push_back({"Tnt", models::Tnt(), false});
    out.push_back({"SafeZone", models::SafeZone(), false});
    out.push_back({"Checkpoint", models::Checkpoint(), false});
    out.push_back({"FinishGate", models::FinishGate(), false});
    out.push_back({"Water", models::Water(), false});
    out.push_back({"MagmaFire", models::MagmaFire(), false});
    out.push_back({"Egg", models::Egg(), false});
    out.push_back({"Cage", models::Cage(), false});
    return out;
}

// The id is the same one that selects a skin's atlas cell in SkinMaterials, so the order here has
// to follow the atlas. An unknown id gives the first name. The views point at string literals and
// stay valid for the whole run.
std::string_view SkinName(int id) {
    static constexpr std::array<std::string_view, kSkinCount> names = {
        "Zarn",  "Sky Runner", "Knight",      "Ninja",     "Astronaut", "Robot",    "Pirate",
        "Chef",  "Wizard",     "Firefighter", "Diver",     "Farmer",    "Explorer", "Frog Suit",
        "Panda", "Lava Golem", "Ice Mage",    "Gold King", "Ghost",     "Neon"};
    return names[static_cast<std::size_t>(id >= 0 && id < kSkinCount ? id : 0)];
}

// In the same id order as PetPalettes and PetBuilders, with the same fallback to pet 0.
std::string_view PetName(int id) {
    static constexpr std::array<std::string_view, kPetCount> names = {
        "Puppy", "Kitten", "Bunny", "Piglet", "Chick", "Fox", "Penguin", "Turtle", "Bear Cub", "Owl"};
    return names[static_cast<std::size_t>(id >= 0 && id < kPetCount ? id : 0)];
}

// Makes one material per skin, all sharing one texture. Loading waits for the first call, so that
// call must come when textures can be loaded. The caller receives its own vector, but the pointers
// in it lead to the shared materials.
std::vector<engine::render::MaterialPtr> SkinMaterials() {
    static const std::vector<engine::render::MaterialPtr> materials = [] {
        auto texture = engine::render::Texture::Load(kSkinsAtlas);
        std::vector<engine::render::MaterialPtr> out;
        for (int id = 0; id < kSkinCount; ++id) {
            auto m = std::make_shared<engine::render::Material>();
            m->name = "Skin_" + std::to_string(id);
            m->texture = texture;
            const glm::ivec2 o = SkinAtlas::Origin(id);
            // Offset and scale map the 0 to 1 range of a skin cell onto that cell's place in the
            // atlas. The casts to float come before the division, because integer division would
            // drop the fraction.
            m->uvOffset = {static_cast<float>(o.x) / SkinAtlas::kWidth,
                           static_cast<float>(o.y) / SkinAtlas::kHeight};
            m->uvScale = {static_cast<float>(SkinAtlas::kCell) / SkinAtlas::kWidth,
                          static_cast<float>(SkinAtlas::kCell) / SkinAtlas::kHeight};
            out.push_back(m);
        }
        return out;
    }();
    return materials;
}

engine::render::MaterialPtr SkinMaterial(int id) {
    // The function returns by value, and binding the result to a const reference keeps it alive
    // until this function ends. The pointer returned below is a copy, so it outlasts the vector.
    const auto& all = SkinMaterials();
    return all[static_cast<std::size_t>(id >= 0 && id < kSkinCount ? id : 0)];
}

// One material serves the items-atlas models. No offset or scale is set, because Build already
// gives each face its tile's place in the whole atlas.
engine::render::MaterialPtr ItemsMaterial() {
    static const engine::render::MaterialPtr material = [] {
        auto m = std::make_shared<engine::render::Material>();
        m->name = "items";
        m->texture = engine::render::Texture::Load(kItemsAtlas);
        return m;
    }();
    return material;
}

}  // namespace game::art
