#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/font.h"
#include "engine/render/frame_damage.h"
#include "engine/render/gl.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/ui_layers.h"
#include "engine/render/ui_shapes.h"
#include "engine/render/warm_up.h"

namespace engine::render {

// One corner of an interface triangle. Sprites and text share one buffer, so a whole screen
// of interface is one upload; each run of sprites or of text is one draw.
struct UiVertex {
    glm::vec3 position;
    glm::vec2 uv;
    std::uint8_t color[4];
    std::uint8_t outline[4];  // text: outline colour and width (alpha byte, base pixels x 40)
    std::uint8_t flags[4];    // [0]: 0 sprite atlas, 255 font atlas
};

struct UiStats {
    int drawCalls = 0;
    int triangles = 0;
};

// The 2D batch renderer drawn over the 3D view. Callers describe triangles in canvas space
// under a view-projection (an orthographic one for screen canvases, the camera's for panels
// placed in the world). Clipping (scroll views) is done by the caller on the triangles, so
// masks cost no extra draws.
class UiRenderer {
  public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Takes the game's font and draws the shapes (no GL needed), then builds the shader.
    bool Init(GlApi api, std::string* error);
    // The CPU half of Init: enough to build a frame's triangles without a GL context
    // (benchmarks, tests); End then draws nothing.
    bool LoadAssets(std::string* error);
    std::size_t vertexCount() const { return vertices_.size(); }
    // The triangles of the frame being built (three vertices each).
    const std::vector<UiVertex>& vertices() const { return vertices_; }

    void Begin(int width, int height);
    void SetView(const glm::mat4& viewProjection, bool depthTest);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    void AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br);
    // A convex polygon as a fan of triangles from its first corner.
    void AddPolygon(const UiVertex* corners, std::size_t count);
    // Solid triangles (three vertices each) sampling `texture` (null: the sprite sheet),
    // depth-tested among themselves and drawn over everything added before: block models
    // standing in the interface. One call is one draw.
    void AddModelTriangles(const TexturePtr& texture, const std::vector<UiVertex>& triangles);
    // A rectangle (in the units of the current view) that an opaque shape added later covers
    // whole: the world under it is hidden by the interface.
    void AddOccluder(glm::vec2 min, glm::vec2 max);
    // The frame's occluders as whole pixels of the framebuffer (rows from the bottom), one pixel
    // inside their edges; none that a depth-tested shape added after them could show through.
    std::vector<ScreenRect> Occluders() const;
    // The frame's shapes are all in: works out how they are drawn (no GL needed), each flat
    // screen's shapes in layers of one kind, the rest as added.
    void End();
    // Draws the shapes of the frame End closed; needs the GL context.
    void Draw();
    // Every triangle Draw will draw, as an item of `pass` in drawing order.
    void AddDamage(FrameDamage& damage, std::size_t pass);

    // Adds the draws that put the interface program through every state End draws in, models
    // standing in the interface with each of `textureAssets`.
    void PlanWarmUp(WarmUp& warmUp, const std::vector<std::string>& textureAssets);
    // The sprites' program and the text's.
    std::vector<GLuint> programs() const { return {sprite_.id, text_.id}; }

    const UiSprite* FindSprite(std::string_view name) const;
    const UiSprite& whiteSprite() const { return *white_; }
    const Font& font() const { return *font_; }
    const UiStats& stats() const { return stats_; }
    // The draw calls Draw will make for the frame End closed (batching checks, no GL needed).
    std::size_t plannedDraws() const { return draws_.size(); }
    // The triangles Draw will draw, in the order it draws them (three vertices each).
    const std::vector<UiVertex>& drawnVertices() const { return drawn_; }
    glm::ivec2 size() const { return size_; }

  private:
    struct Command {
        std::size_t first = 0;
        std::size_t count = 0;
        std::size_t view = 0;
        bool depth = false;
        bool model = false;
        bool text = false;
        TexturePtr texture;  // models only
        std::size_t firstItem = 0;
    };
    // A program of the interface and where its uniforms are.
    struct Program {
        GLuint id = 0;
        GLint viewProj = -1, sprites = -1, font = -1, distance = -1;
    };
    Command& Current(bool text);
    void AddItem(const UiVertex* corners, std::size_t count, std::size_t first);
    void Use(const Program& program, const glm::mat4& viewProjection);
    void UploadVertices(const UiVertex* vertices, std::size_t count);
    // The state around every draw of Draw: blended, no culling, these vertices, the sheet and
    // the font bound.
    void BeginDraws(const UiVertex* vertices, std::size_t count);
    void DrawModels(const Command& cmd);

    Program sprite_, text_;
    GLuint vao_ = 0, vbo_ = 0;
    TexturePtr sprites_;
    std::size_t vboCapacity_ = 0;
    UiShapeAtlas shapes_;
    const UiSprite* white_ = nullptr;
    const Font* font_ = nullptr;
    std::vector<UiVertex> vertices_;
    struct Occluder {
        std::size_t view = 0, command = 0;  // the commands before it when it was added
        glm::vec2 min{0.0f}, max{0.0f};
    };
    std::vector<Occluder> occluders_;
    // What the buffer holds: a screen that did not change is not sent again.
    std::vector<UiVertex> uploaded_;
    std::vector<Command> commands_;
    std::vector<UiItem> items_;
    std::vector<UiLayers> layers_;  // per flat screen of the frame, in drawing order
    std::vector<std::uint32_t> order_;
    std::vector<UiLayers::Run> runs_;
    std::vector<Command> draws_;
    std::vector<UiVertex> drawn_;
    std::vector<glm::mat4> views_;
    std::vector<std::uint32_t> damageSpaces_;  // per view, its space in the frame's damage
    bool depth_ = false;
    glm::ivec2 size_{0};
    UiStats stats_;
};

}  // namespace engine::render
