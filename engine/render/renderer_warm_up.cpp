// The warm-up plans of the world's and the interface's renderers: every program in every
// state its real draws use, so a scene never stalls on a driver compiling one.
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/render/ui_renderer.h"

namespace engine::render {

namespace {

// A triangle a few pixels wide in the bottom-left corner, in clip space under an identity
// view-projection; the frame paints over it (the sky's dome covers what the world leaves).
constexpr glm::vec3 kCorner[3] = {{-1.0f, -1.0f, 0.0f}, {-0.99f, -1.0f, 0.0f}, {-1.0f, -0.99f, 0.0f}};

// The textures the scenes bring, by asset name, loaded when the step runs and kept for the run,
// so every scene that loads one finds it (and its upload) done.
TexturePtr Warm(WarmUp& warmUp, const std::string& asset) {
    TexturePtr texture = Texture::Load(asset);
    warmUp.Keep(texture);
    return texture;
}

const char* BlendName(BlendMode mode) {
    return mode == BlendMode::Additive ? "additive" : mode == BlendMode::Alpha ? "alpha" : "opaque";
}

}  // namespace

std::vector<GLuint> Renderer::programs() const {
    std::vector<GLuint> all = {opaque_.id, seeThrough_.id, sprite_, dome_, worldText_.program()};
    for (GLuint p : models_.programs()) all.push_back(p);
    return all;
}

void Renderer::PlanWarmUp(WarmUp& warmUp, const std::vector<std::string>& textureAssets) {
    if (!warmTriangle_.uploaded()) {
        MeshData triangle;
        Vertex v;
        v.color = {255, 255, 255, 255};
        v.normal = {0.0f, 0.0f, -1.0f};
        Vertex a = v, b = v, c = v;
        a.position = kCorner[0];
        b.position = kCorner[1];
        c.position = kCorner[2];
        triangle.vertices = {a, b, c};
        triangle.indices = {0, 1, 2};
        warmTriangle_.Upload(triangle, false);
    }
    const glm::mat4 identity(1.0f);
    // What the frame sets before it draws anything of the world.
    auto begin = [] {
        gl::Enable(GL_DEPTH_TEST);
        gl::DepthFunc(GL_LEQUAL);
        gl::ActiveTexture(GL_TEXTURE0);
    };
    auto end = [] {
        gl::DepthMask(GL_TRUE);
        gl::Disable(GL_BLEND);
        gl::BindVertexArray(0);
    };
    // The textures lit surfaces bind (blocks, models, plain boxes) and those sprites bind
    // (particles, the sky, shadows; billboards without a picture).
    using Source = std::function<TexturePtr()>;
    std::vector<std::pair<std::string, Source>> litTextures = {{"white", [this] { return white_; }}};
    for (const std::string& asset : textureAssets)
        litTextures.emplace_back(asset, [&warmUp, asset] { return Warm(warmUp, asset); });
    const std::vector<std::pair<std::string, Source>> sprites = {
        {"particles", [this] { return particleSheet_; }}, {"white", [this] { return white_; }}};

    // Both lit passes bind their texture, tint and glow per draw, as the frame does.
    auto lit = [this, begin, end, identity](const LitProgram& program, BlendMode blend, Source texture) {
        return [this, begin, end, identity, &program, blend, texture] {
            begin();
            gl::Enable(GL_CULL_FACE);
            UseLit(program, SkyLook{}, identity, glm::vec3(0.0f));
            gl::DepthMask(blend == BlendMode::Opaque ? GL_TRUE : GL_FALSE);
            BindTexture(texture());
            gl::Uniform4f(lit_->tint, 1, 1, 1, 1);
            gl::Uniform1f(lit_->glow, 0.0f);
            SetBlend(blend);
            warmTriangle_.Draw();
            end();
        };
    };
    // Opaque blocks and models first: the menu and every course open with them.
    for (const auto& [name, texture] : litTextures)
        warmUp.Add("lit opaque " + name, opaque_.id, lit(opaque_, BlendMode::Opaque, texture));
    // Block models: one box in the corner through the model drawer's own path, opaque and
    // see-through, with each texture. NOTE: a group's instance attributes start at its first
    // record, and Mesa's software renderer compiles the draw again for attributes that start past
    // the beginning of the buffer: the box is drawn as a second group, behind a plain one, as most
    // models of a scene are (otherwise the menu's character compiles on its first frame).
    auto box = std::make_shared<ModelDef>();
    box->parts.emplace_back();
    warmUp.Keep(box);
    const std::vector<glm::mat4> corner = {glm::translate(glm::mat4(1.0f), glm::vec3(-0.99f, -0.99f, 0.5f)) *
                                           glm::scale(glm::mat4(1.0f), glm::vec3(0.01f))};
    for (BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha})
        for (const auto& [name, texture] : litTextures)
            warmUp.Add(std::string("model ") + BlendName(blend) + " " + name,
                       models_.programs()[blend == BlendMode::Opaque ? 0 : 1],
                       [this, begin, end, texture, identity, blend, box, corner] {
                           begin();
                           gl::Enable(GL_CULL_FACE);
                           gl::DepthMask(blend == BlendMode::Opaque ? GL_TRUE : GL_FALSE);
                           Material look;
                           look.texture = texture();
                           look.blend = blend;
                           FrameStats ignored;
                           models_.Clear();
                           models_.AddBox(
                               corner[0], glm::vec3(1.0f),
                               glm::vec4(1.0f, 1.0f, 1.0f, blend == BlendMode::Opaque ? 1.0f : 0.5f));
                           models_.Add(box, &look, glm::vec4(1.0f), corner);
                           models_.Draw(blend != BlendMode::Opaque, SkyLook{}, identity, glm::vec3(0.0f),
                                        white_, ignored);
                           models_.Clear();
                           end();
                       });
    // The dome alone (the first frames, before the world's programs) and behind the world.
    for (const bool behindWorld : {false, true})
        warmUp.Add(behindWorld ? "dome behind the world" : "dome", dome_,
                   [this, begin, end, identity, behindWorld] {
                       begin();
                       UseDome(behindWorld, identity);
                       warmTriangle_.Draw();
                       end();
                   });
    for (BlendMode blend : {BlendMode::Alpha, BlendMode::Additive})
        for (const auto& [name, texture] : sprites)
            warmUp.Add(std::string("sprite ") + BlendName(blend) + " " + name, sprite_,
                       [this, begin, end, texture, identity, blend] {
                           begin();
                           gl::DepthMask(GL_FALSE);
                           gl::Disable(GL_CULL_FACE);
                           gl::UseProgram(sprite_);
                           gl::UniformMatrix4fv(spViewProj_, 1, GL_FALSE, glm::value_ptr(identity));
                           gl::Uniform1i(spTex_, 0);
                           BindTexture(texture());
                           SetBlend(blend);
                           warmTriangle_.Draw();
                           end();
                       });
    // Glass, ghosts and fading boxes: the see-through pass blends them over what is drawn.
    for (const auto& [name, texture] : litTextures)
        warmUp.Add("lit see-through " + name, seeThrough_.id, lit(seeThrough_, BlendMode::Alpha, texture));
    warmUp.Add("world text", worldText_.program(), [this, begin, end] {
        begin();
        gl::DepthMask(GL_FALSE);
        gl::Disable(GL_CULL_FACE);
        worldText_.DrawWarmUp(warmTriangle_);
        end();
    });
}

void UiRenderer::PlanWarmUp(WarmUp& warmUp, const std::vector<std::string>& textureAssets) {
    if (!text_.id) return;
    auto begin = [this](const Program& program) {
        UiVertex corner[3] = {};
        for (int i = 0; i < 3; ++i) {
            corner[i].position = kCorner[i];
            for (std::uint8_t& c : corner[i].color) c = 255;
        }
        BeginDraws(corner, 3);
        Use(program, glm::mat4(1.0f));
    };
    auto end = [] {
        gl::Disable(GL_BLEND);
        gl::DepthMask(GL_TRUE);
        gl::Enable(GL_DEPTH_TEST);
        gl::ActiveTexture(GL_TEXTURE0);
        gl::BindVertexArray(0);
    };
    for (const Program* program : {&sprite_, &text_})
        for (bool depth : {false, true})
            warmUp.Add(std::string(program == &text_ ? "interface text" : "interface") +
                           (depth ? " in the world" : ""),
                       program->id, [begin, end, depth, program] {
                           begin(*program);
                           if (depth) {
                               gl::Enable(GL_DEPTH_TEST);
                           } else {
                               gl::Disable(GL_DEPTH_TEST);
                           }
                           gl::DrawArrays(GL_TRIANGLES, 0, 3);
                           end();
                       });
    // Models standing in the interface: depth-tested among themselves, with their own texture.
    std::vector<std::pair<std::string, std::function<TexturePtr()>>> textures = {
        {"interface sheet", [this] { return sprites_; }}};
    for (const std::string& asset : textureAssets)
        textures.emplace_back(asset, [&warmUp, asset] { return Warm(warmUp, asset); });
    for (const auto& [name, texture] : textures)
        warmUp.Add("interface model " + name, sprite_.id, [this, begin, end, texture] {
            begin(sprite_);
            gl::DepthMask(GL_TRUE);
            gl::Enable(GL_DEPTH_TEST);
            gl::DepthFunc(GL_LEQUAL);
            gl::ActiveTexture(GL_TEXTURE0);
            texture()->Bind();
            gl::DrawArrays(GL_TRIANGLES, 0, 3);
            end();
        });
}

}  // namespace engine::render
