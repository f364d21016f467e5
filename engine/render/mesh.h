#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl.h"

namespace engine::render {

// One corner of a triangle as the shaders read it.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};  // tint, alpha = opacity
    std::array<std::uint8_t, 4> extra{0, 0, 0, 0};          // x: glow (self-lit amount)
};

// Triangles on the CPU: what builders fill and what a Mesh uploads.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    std::size_t triangleCount() const { return indices.size() / 3; }
    bool empty() const { return indices.empty(); }
    // Two triangles over four corners given counter-clockwise as seen from the front.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
};

// The faces of a box, in this order everywhere (face culling, UV tables, atlases).
enum class BoxFace { PosX = 0, NegX, PosY, NegY, PosZ, NegZ };
inline constexpr int kBoxFaces = 6;
glm::vec3 FaceNormal(int face);

// Appends one face of the box [min, max]. `uv` is (u0, v0, u1, v1): u runs to the right and
// v upwards as the face is seen from outside (side faces upright, the top seen from above
// with +Z up, the bottom seen from below with +Z up).
void AppendBoxFace(MeshData& mesh, const glm::vec3& min, const glm::vec3& max, int face, const glm::vec4& uv,
                   std::array<std::uint8_t, 4> color, std::uint8_t glow = 0);

std::array<std::uint8_t, 4> ToBytes(const glm::vec4& color);

// Triangles on the GPU. Dynamic meshes are refilled every frame (batched models, particles).
class Mesh {
  public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Needs a current GL context.
    void Upload(const MeshData& data, bool dynamic);
    void Draw() const;
    // Draws the triangles `instances` times over (the shader tells the copies apart).
    void DrawInstanced(int instances) const;
    std::size_t triangleCount() const { return indexCount_ / 3; }
    bool uploaded() const { return vao_ != 0; }
    // Its vertex array, for callers that add attributes of their own (per-instance data).
    GLuint vertexArray() const { return vao_; }
    void Release();
    // Frees the GPU objects of every mesh (the context is about to go away).
    static void ReleaseAllGpu();

  private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::size_t indexCount_ = 0;
    std::size_t vboCapacity_ = 0, iboCapacity_ = 0;
};

}  // namespace engine::render
