#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/frame_stats.h"
#include "engine/render/lit_program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/shader.h"

namespace engine::scene {
class World;
}

namespace engine::render {

struct SkyLook;

// Draws the frame's block models and plain boxes on the GPU. Every part of every model is an
// instance of one unit box: a part's box, face pictures and colours sit in a table uploaded
// once per model, so a frame uploads only each part's world matrix and its renderer's look,
// and all the models that share a texture and blend are one draw call however many there are.
class ModelDrawer {
  public:
    ModelDrawer() = default;
    ~ModelDrawer();
    ModelDrawer(const ModelDrawer&) = delete;
    ModelDrawer& operator=(const ModelDrawer&) = delete;

    // Needs a current GL context whose entry points were loaded.
    bool Init(GlApi api, std::string* error);

    // Starts a frame: forgets the last frame's instances.
    void Clear();
    // Every active ModelRenderer (posed by its Animator) and BoxVisual of the world.
    void Collect(scene::World& world);
    // One model with the world matrix of each of its parts (in part order).
    void Add(const ModelPtr& model, const Material* material, const glm::vec4& tint,
             const std::vector<glm::mat4>& partMatrices);
    // A plain untextured box of `size` centred on `world`'s origin.
    void AddBox(const glm::mat4& world, const glm::vec3& size, const glm::vec4& color);

    // Draws the opaque groups or the see-through ones; `white` stands in for no texture.
    void Draw(bool transparent, const SkyLook& sky, const glm::mat4& viewProjection, const glm::vec3& eye,
              const TexturePtr& white, FrameStats& stats);

    // Draw calls the frame's instances take: one per texture and blend.
    std::size_t groupCount() const { return groups_.size(); }

  private:
    struct Group {
        TexturePtr texture;
        BlendMode blend = BlendMode::Opaque;
        std::vector<glm::vec4> records;  // four texels per part
        int first = 0;                   // texel of the first record in the frame's data
    };
    struct TableEntry {
        std::weak_ptr<const ModelDef> owner;
        std::size_t parts = 0;
        int first = 0;  // texel of the first part's box in the table
    };
    struct DataTexture {
        GLuint id = 0;
        int rows = 0;
        void Upload(std::vector<glm::vec4>& texels);
        void Release();
    };
    struct Program : LitProgram {
        GLint frame = -1, parts = -1, first = -1;
    };

    Group& GroupFor(const TexturePtr& texture, BlendMode blend);
    int TableFor(const ModelPtr& model);
    void AppendBoxes(const ModelDef& model);
    void RebuildTable();
    void AddParts(Group& group, int look, int box, float glow, const glm::mat4* matrices, std::size_t count,
                  const glm::vec3* boxScale);
    int AddLook(const glm::vec4& tint, const glm::vec2& uvOffset, const glm::vec2& uvScale);
    void Upload();

    Program opaque_, seeThrough_;
    Mesh unitBox_;
    DataTexture frameData_, tableData_;
    std::vector<Group> groups_;
    std::size_t lastGroup_ = 0;
    std::vector<glm::vec4> looks_;  // two texels per renderer, at the frame data's start
    std::vector<glm::vec4> frame_;
    std::vector<glm::vec4> table_;
    std::unordered_map<const ModelDef*, TableEntry> entries_;
    bool tableDirty_ = true, uploaded_ = false;
    std::vector<glm::mat4> partMatrices_;
};

}  // namespace engine::render
