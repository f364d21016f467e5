/*
 * Builds box faces as triangles on the CPU and keeps triangles in GL buffers. AppendBoxFace works
 * out four corners and hands them to AddQuad, and Mesh::Upload copies the collected vertices and
 * indices to the GPU for the draw calls. Every Mesh is listed in one process-wide set while it
 * lives, so that ReleaseAllGpu can reach them all before the context goes.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cstddef>
#include <set>

namespace engine::render {

void MeshData::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Taken before the corners go in: with 4 vertices already there, the indices become 4, 5, 6
    // and 4, 6, 7, which splits the quad along a-c.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

glm::vec3 FaceNormal(int face) {
    static const glm::vec3 normals[kBoxFaces] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                                 {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    // The face must lie in 0..5; the table follows BoxFace order.
    return normals[face];
}

namespace {
// The right and up directions of a face's picture, seen from outside (left-handed world:
// +X right, +Y up, +Z forward; right = up x viewing direction).
void FaceAxes(int face, glm::vec3& right, glm::vec3& up) {
    const glm::vec3 n = FaceNormal(face);
    // +Y is parallel to the normals of the top and bottom faces and would make the cross product
    // zero, so those two take +Z as up.
    up = (face == static_cast<int>(BoxFace::PosY) || face == static_cast<int>(BoxFace::NegY))
             ? glm::vec3(0, 0, 1)
             : glm::vec3(0, 1, 0);
    right = glm::cross(up, -n);
}
}  // namespace

std::array<std::uint8_t, 4> ToBytes(const glm::vec4& color) {
    // Adding 0.5 makes the casts round to nearest: 0.5 becomes 128 and 1.0 stays 255.
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b),
            static_cast<std::uint8_t>(c.a)};
}

void AppendBoxFace(MeshData& mesh, const glm::vec3& min, const glm::vec3& max, int face, const glm::vec4& uv,
                   std::array<std::uint8_t, 4> color, std::uint8_t glow) {
    glm::vec3 right, up;
    FaceAxes(face, right, up);
    const glm::vec3 n = FaceNormal(face);
    const glm::vec3 centre = (min + max) * 0.5f;
    const glm::vec3 half = (max - min) * 0.5f;
    // The normal and both axes have a single non-zero component, 1 or -1, so each picks out one
    // half extent. For the +X face of a box from (0, 0, 0) to (2, 4, 6), c is (2, 2, 3), r is (0,
    // 0, 3) and u is (0, 2, 0), which puts a at (2, 0, 0) and cc at (2, 4, 6).
    const glm::vec3 c = centre + n * half;
    const glm::vec3 r = right * glm::dot(glm::abs(right), half);
    const glm::vec3 u = up * glm::dot(glm::abs(up), half);
    Vertex v;
    v.normal = n;
    v.color = color;
    v.extra = {glow, 0, 0, 0};
    Vertex a = v, b = v, cc = v, d = v;
    a.position = c - r - u;
    a.uv = {uv.x, uv.y};
    b.position = c + r - u;
    b.uv = {uv.z, uv.y};
    cc.position = c + r + u;
    cc.uv = {uv.z, uv.w};
    d.position = c - r + u;
    d.uv = {uv.x, uv.w};
    mesh.AddQuad(a, b, cc, d);
}

namespace {
std::set<Mesh*>& LiveMeshes() {
    // Built before the first Mesh constructor finishes, so it outlives any static Mesh, whose
    // destructor still needs it.
    static std::set<Mesh*> live;
    return live;
}
}  // namespace

Mesh::Mesh() {
    LiveMeshes().insert(this);
}

Mesh::~Mesh() {
    Release();
    LiveMeshes().erase(this);
}

void Mesh::ReleaseAllGpu() {
    for (Mesh* m : LiveMeshes()) m->Release();
}

void Mesh::Release() {
    if (gl::Loaded()) {
        if (ibo_) gl::DeleteBuffers(1, &ibo_);
        if (vbo_) gl::DeleteBuffers(1, &vbo_);
        if (vao_) gl::DeleteVertexArrays(1, &vao_);
    }
    // Zeroed names make a second Release do nothing and let the next Upload create new objects;
    // zeroed capacities make it allocate storage again.
    vao_ = vbo_ = ibo_ = 0;
    indexCount_ = vboCapacity_ = iboCapacity_ = 0;
}

void Mesh::Upload(const MeshData& data, bool dynamic) {
    if (!vao_) {
        gl::GenVertexArrays(1, &vao_);
        gl::GenBuffers(1, &vbo_);
        gl::GenBuffers(1, &ibo_);
        gl::BindVertexArray(vao_);
        gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        gl::EnableVertexAttribArray(0);
        gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(offsetof(Vertex, position)));
        gl::EnableVertexAttribArray(1);
        gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        gl::EnableVertexAttribArray(2);
        gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(offsetof(Vertex, uv)));
        gl::EnableVertexAttribArray(3);
        // GL_TRUE turns the bytes 0..255 into 0..1 for the shader.
        gl::VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                reinterpret_cast<const void*>(offsetof(Vertex, color)));
        gl::EnableVertexAttribArray(4);
        gl::VertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                reinterpret_cast<const void*>(offsetof(Vertex, extra)));
    } else {
        gl::BindVertexArray(vao_);
        // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so only
        // the vertex buffer is bound again.
        gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    }
    const GLenum usage = dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    const std::size_t vbytes = data.vertices.size() * sizeof(Vertex);
    const std::size_t ibytes = data.indices.size() * sizeof(std::uint32_t);
    // Grow buffers by doubling so per-frame refills rarely reallocate.
    if (vbytes > vboCapacity_ || !dynamic) {
        // A dynamic buffer of 600 bytes asked to hold 1000 grows to 1200; a static one is
        // allocated at its exact size on each upload.
        vboCapacity_ = dynamic ? std::max(vbytes, vboCapacity_ * 2) : vbytes;
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, usage);
    }
    if (vbytes) gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), data.vertices.data());
    if (ibytes > iboCapacity_ || !dynamic) {
        iboCapacity_ = dynamic ? std::max(ibytes, iboCapacity_ * 2) : ibytes;
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboCapacity_), nullptr, usage);
    }
    if (ibytes)
        gl::BufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), data.indices.data());
    indexCount_ = data.indices.size();
    // Unbound so that a later index buffer binding elsewhere does not change this mesh.
    gl::BindVertexArray(0);
}

void Mesh::Draw() const {
    if (!vao_ || !indexCount_) return;
    gl::BindVertexArray(vao_);
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_INT, nullptr);
}

void Mesh::DrawInstanced(int instances) const {
    if (!vao_ || !indexCount_ || instances <= 0) return;
    gl::BindVertexArray(vao_);
    gl::DrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_INT, nullptr,
                              instances);
}

}  // namespace engine::render
