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
// Block models drawn as instanced boxes (the lit look; same uniforms as kLit).
extern const Source kModel;
// Put before the lit fragment body for the see-through pass (glass, water, ghosts).
extern const std::string_view kSeeThroughDefine;
// The sky dome, in its vertex colours.
extern const Source kDome;
// Unlit quads: the sky dome and its sun, stars and clouds, particles, billboards.
extern const Source kSprite;
// The interface: its sprites, and its distance-field text, over one vertex buffer.
extern const Source kUi;
extern const Source kUiText;
// Texts floating in the world, from the font's distance field, with fill and outline in one pass.
extern const Source kWorldText;

}  // namespace engine::render::shaders
