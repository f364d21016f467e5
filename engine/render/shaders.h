#pragma once
#include <string_view>

namespace engine::render::shaders {

// Shader bodies in the OpenGL ES 3.0 subset; BuildProgram adds the version line. The test
// suite checks each one as ES 3.0 with glslang's validator.
struct Source {
    std::string_view name;
    std::string_view vertex;
    std::string_view fragment;
};

// Lit world geometry (blocks, models): sun, hemisphere ambient, self-glow, distance fog.
extern const Source kLit;
// The sky gradient with sun, clouds, stars or embers, drawn behind everything.
extern const Source kSky;
// Unlit camera-facing quads: particles, billboards, world text.
extern const Source kSprite;

}  // namespace engine::render::shaders
