#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/render/frame_stats.h"
#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace engine::render {

class Font;
class WorldText;
struct SkyLook;

// The quads of one world text, centred on its object and facing along `right` and `up`: the
// text's colour in each corner's colour, its outline colour in the extra bytes.
void AppendWorldText(MeshData& data, const Font& font, const WorldText& text, const glm::vec3& right,
                     const glm::vec3& up);

// Draws the world's floating texts from the font's distance field: every text of a frame in
// one mesh and one draw, fill and outline from the shader.
class WorldTextDrawer {
  public:
    // The outline's width, a share of the line height.
    static constexpr float kOutlineShare = 0.07f;

    WorldTextDrawer() = default;
    ~WorldTextDrawer();
    WorldTextDrawer(const WorldTextDrawer&) = delete;
    WorldTextDrawer& operator=(const WorldTextDrawer&) = delete;

    // Needs a current GL context.
    bool Init(GlApi api, std::string* error);
    void Clear() { data_.Clear(); }
    void Add(const WorldText& text, const glm::vec3& right, const glm::vec3& up);
    // The quads added since Clear.
    const MeshData& data() const { return data_; }
    // Draws what was added, blended and fogged like the other sprites, and counts it in `stats`.
    void Draw(const glm::mat4& viewProjection, const glm::vec3& eye, const SkyLook& sky, FrameStats& stats);
    // Draws `mesh` (clip-space positions) in the state Draw uses, to warm the program up.
    void DrawWarmUp(const Mesh& mesh);
    GLuint program() const { return program_; }

  private:
    const Font* font_ = nullptr;  // the game's font, taken on the first text
    GLuint program_ = 0;
    GLint uViewProj_ = -1, uFont_ = -1, uDistance_ = -1, uOutlineWidth_ = -1, uFogColor_ = -1,
          uCameraPos_ = -1, uFog_ = -1;
    MeshData data_;
    Mesh mesh_;
};

}  // namespace engine::render
