#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/frame_damage.h"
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
// instance of one unit box: its face pictures and colours sit in a table uploaded once per
// model, so a frame uploads only each part's world matrix and its renderer's look, and all the
// models that share a texture and blend are one draw call however many there are.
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

    // Its programs, opaque and see-through.
    std::vector<GLuint> programs() const { return {opaque_.id, seeThrough_.id}; }

    // Each part the opaque or the see-through draw will show, as one item of `pass` in drawing
    // order, bounded in world space (`space`).
    void AddDamage(FrameDamage& damage, std::size_t pass, bool transparent, std::uint32_t space) const;
    // Moves on whenever the table of faces is laid out anew, which changes what parts show.
    std::uint64_t tableGeneration() const { return tableGeneration_; }

    // Draw calls the frame's instances take: one per texture and blend.
    std::size_t groupCount() const { return groups_.size(); }

  private:
    // What one part instance brings to the shader (attributes with a divisor of one).
    struct Record {
        glm::vec4 rows[3];  // the box's world matrix, rows
        glm::vec4 tint;
        glm::vec4 place;  // uv offset, uv scale
        glm::vec2 part;   // first texel in the table, glow
    };
    struct Group {
        TexturePtr texture;
        BlendMode blend = BlendMode::Opaque;
        std::vector<Record> records;
        std::size_t first = 0;  // of the first record in the frame's buffer
    };
    struct TableEntry {
        std::weak_ptr<const ModelDef> owner;
        std::size_t parts = 0;
        int first = 0;  // texel of the first part's faces in the table
    };
    struct Program : LitProgram {
        GLint parts = -1;
    };

    Group& GroupFor(const TexturePtr& texture, BlendMode blend);
    int TableFor(const ModelPtr& model);
    void AppendFaces(const ModelDef& model);
    void RebuildTable();
    void Upload();
    void UploadTable();

    Program opaque_, seeThrough_;
    Mesh unitBox_;
    GLuint instances_ = 0, tableTexture_ = 0;
    std::size_t instanceCapacity_ = 0;
    int tableRows_ = 0;
    std::vector<Group> groups_;
    std::size_t lastGroup_ = 0;
    std::vector<Record> frame_;
    std::vector<glm::vec4> table_;
    std::unordered_map<const ModelDef*, TableEntry> entries_;
    bool tableDirty_ = true, uploaded_ = false;
    std::uint64_t tableGeneration_ = 0;
    std::vector<glm::mat4> partMatrices_;
};

}  // namespace engine::render
