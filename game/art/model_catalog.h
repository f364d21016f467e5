#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/model.h"

namespace game::art {

inline constexpr int kSkinCount = 20;
inline constexpr int kPetCount = 10;

// The colours of a pet (0xRRGGBB), shared by its model and its painted face.
struct PetPalette {
    unsigned fur, belly, accent;
};
const PetPalette& PetColors(int id);

// Colours of the painted creature faces' surroundings, shared with the art generator.
inline constexpr unsigned kBruteSkin = 0x6FBF5A;
inline constexpr unsigned kCrawlerHead = 0x3A2A66;
inline constexpr unsigned kDragonScale = 0xC8323C;

// The block models of the game, built in code from boxes and textured from the generated
// atlases. Each is built once and shared.
namespace models {
engine::render::ModelPtr Character();  // head, body, two arms, two legs; wears a skin
engine::render::ModelPtr Hand();       // the first-person arm, wears a skin
engine::render::ModelPtr Pet(int id);  // 0..9
engine::render::ModelPtr Brute();      // enemy: a big-fisted walker
engine::render::ModelPtr Crawler();    // enemy: a four-legged beetle
engine::render::ModelPtr Dragon();     // wings, tail, and a "GunTip" part at its mouth
engine::render::ModelPtr Coin();
engine::render::ModelPtr Chest();  // its "Lid" part turns open
engine::render::ModelPtr Tnt();
engine::render::ModelPtr SafeZone();    // the fight's safe zone, a unit slab scaled to the zone
engine::render::ModelPtr Checkpoint();  // its "Crystal" part floats and glows
engine::render::ModelPtr FinishGate();
engine::render::ModelPtr Water();  // the basin that puts out a magma fire
engine::render::ModelPtr MagmaFire();
engine::render::ModelPtr Egg();
engine::render::ModelPtr Cage();
}  // namespace models

// One entry per model for tools and the showcase: a name and how to build it.
struct ModelEntry {
    std::string name;
    engine::render::ModelPtr model;
    bool skinned = false;
};
std::vector<ModelEntry> AllModels();

std::string_view SkinName(int id);
std::string_view PetName(int id);

// The material of a skin (a cell of the skins atlas); ids out of range give skin 0.
engine::render::MaterialPtr SkinMaterial(int id);
// Every skin material, indexed by skin id (the lists the player and previews hold).
std::vector<engine::render::MaterialPtr> SkinMaterials();
// The items atlas material every non-character model uses.
engine::render::MaterialPtr ItemsMaterial();

}  // namespace game::art
