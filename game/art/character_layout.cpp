/*
 * Fixes where the character's six boxes lie in a skin cell and computes the picture of each face
 * from a box's corner and size.
 */
#include "game/art/character_layout.h"

namespace game::art {

// A box unfolds into an area 2(d + w) wide and d + h high. The head, 10 each way at (0, 0), has
// its front at (10, 10) and its back at (30, 10).
glm::ivec4 BoxUnwrap::FaceRect(int face) const {
    using engine::render::BoxFace;
    switch (static_cast<BoxFace>(face)) {
        case BoxFace::PosY:
            return {x + d, y, w, d};
        case BoxFace::NegY:
            return {x + d + w, y, w, d};
        case BoxFace::NegX:
            return {x, y + d, d, h};
        case BoxFace::PosZ:
            return {x + d, y + d, w, h};
        case BoxFace::PosX:
            return {x + d + w, y + d, d, h};
        case BoxFace::NegZ:
            return {x + d + w + d, y + d, w, h};
    }
    return {x, y, w, h};
}

const std::array<BoxUnwrap, 6>& CharacterUnwraps() {
    static const std::array<BoxUnwrap, 6> unwraps = {{
        {"Head", 0, 0, 10, 10, 10},
        {"Body", 0, 20, 8, 8, 5},
        {"ArmR", 28, 20, 3, 9, 3},
        {"ArmL", 42, 20, 3, 9, 3},
        {"LegR", 0, 34, 4, 7, 4},
        {"LegL", 18, 34, 4, 7, 4},
    }};
    return unwraps;
}

// An unknown name yields the head's unwrap.
const BoxUnwrap& CharacterUnwrap(std::string_view part) {
    for (const BoxUnwrap& u : CharacterUnwraps())
        if (u.part == part) return u;
    return CharacterUnwraps()[0];
}

}  // namespace game::art
