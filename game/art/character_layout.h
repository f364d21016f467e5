#pragma once
#include <array>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace game::art {

// Where each box of the character is unwrapped inside its 64x64 skin cell, in texels.
// w x h x d is the box size in texels (one texel = kCharacterTexel world units).
struct BoxUnwrap {
    std::string_view part;
    int x, y, w, h, d;

    // The picture of one face as (x, y, width, height) in the cell, top row first. Side
    // faces stand upright; the top face has the front (+Z) edge at its top row, the bottom
    // face likewise.
    glm::ivec4 FaceRect(int face) const;
};

inline constexpr float kCharacterTexel = 0.07f;

// Head, Body, ArmR, ArmL, LegR, LegL (the character's right is +X, it faces +Z).
const std::array<BoxUnwrap, 6>& CharacterUnwraps();
const BoxUnwrap& CharacterUnwrap(std::string_view part);

}  // namespace game::art
