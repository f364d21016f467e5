#pragma once

namespace game::art {

// Tiles of the items atlas, shared by every non-character model. Patterns are near-white so
// one tile serves many colours through the part's tint; faces and labels carry their own
// colours and are drawn untinted (white part colour).
enum class ItemTile {
    Plain,
    Fur,
    Scales,
    Metal,
    WoodGrain,
    Stripes,
    Shell,
    Feather,
    CoinFace,
    ChestFront,
    ChestSide,
    ChestTop,
    TntSide,
    TntTop,
    GateChecker,
    Flame,
    Water,
    EggSpots,
    CageBar,
    Crystal,
    DragonFace,
    DragonBelly,
    Wing,
    BruteFace,
    CrawlerFace,
    GunTip,
    Stone,
    Glow,
    PetFace0,
    PetFace1,
    PetFace2,
    PetFace3,
    PetFace4,
    PetFace5,
    PetFace6,
    PetFace7,
    PetFace8,
    PetFace9,
    Banner,
    SafeZone,
    Count
};

inline ItemTile PetFace(int pet) {
    return static_cast<ItemTile>(static_cast<int>(ItemTile::PetFace0) + pet);
}

}  // namespace game::art
