#include "engine/render/model_drawer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/box_visual.h"
#include "engine/render/model_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shaders.h"
#include "engine/render/sky.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::render {

namespace {

// Texels per row of the parts table; the shader splits a texel index the same way.
constexpr int kRow = 1024;
// GL ES 3.0 promises textures of 2048 rows at least.
constexpr std::size_t kMaxTexels = static_cast<std::size_t>(kRow) * 2048;
// A part's faces in the table: a uv rectangle and a colour each.
constexpr int kPartTexels = 2 * kBoxFaces;
// The first entry of the table: plain boxes, white, each face's picture over 0..1.
constexpr int kPlainBox = 0;
// The first per-instance attribute; the unit box's own attributes come before it.
constexpr GLuint kFirstInstanceAttribute = 5;

// The shader reads glows as bytes, as they were stored in vertices.
float GlowByte(float glow) {
    return static_cast<float>(static_cast<std::uint8_t>(glm::clamp(glow, 0.0f, 1.0f) * 255.0f)) / 255.0f;
}

// The unit box every part is drawn from: corners 0..1, each face's picture over 0..1, the
// face's number (of 255) in the second extra byte.
MeshData UnitBox() {
    MeshData box;
    for (int f = 0; f < kBoxFaces; ++f) {
        const std::size_t from = box.vertices.size();
        AppendBoxFace(box, glm::vec3(0.0f), glm::vec3(1.0f), f, glm::vec4(0, 0, 1, 1), {255, 255, 255, 255});
        for (std::size_t i = from; i < box.vertices.size(); ++i)
            box.vertices[i].extra[1] = static_cast<std::uint8_t>(f);
    }
    return box;
}

BlendMode BlendOf(const Material* m) {
    if (!m || !m->transparent()) return BlendMode::Opaque;
    return m->blend == BlendMode::Opaque ? BlendMode::Alpha : m->blend;
}

// The part's matrix with its box [min, max] folded in, so the unit box lands on the box. A
// flat box keeps a sliver of thickness so its faces still have a direction to face.
void BoxRows(const glm::mat4& m, const glm::vec3& min, const glm::vec3& max, glm::vec4 (&rows)[3]) {
    glm::vec3 size = max - min;
    for (int i = 0; i < 3; ++i)
        if (std::abs(size[i]) < 1e-6f) size[i] = 1e-6f;
    const glm::vec4 c0 = m[0] * size.x, c1 = m[1] * size.y, c2 = m[2] * size.z;
    const glm::vec4 c3 = m * glm::vec4(min, 1.0f);
    for (int r = 0; r < 3; ++r) rows[r] = {c0[r], c1[r], c2[r], c3[r]};
}

}  // namespace

ModelDrawer::~ModelDrawer() {
    if (!gl::Loaded()) return;
    if (instances_) gl::DeleteBuffers(1, &instances_);
    if (tableTexture_) gl::DeleteTextures(1, &tableTexture_);
    for (GLuint p : {opaque_.id, seeThrough_.id}) ReleaseProgram(p);
}

bool ModelDrawer::Init(GlApi api, std::string* error) {
    const std::string seeThrough =
        std::string(shaders::kSeeThroughDefine) + std::string(shaders::kModel.fragment);
    std::string message;
    opaque_.id = BuildProgram(api, shaders::kModel.vertex, shaders::kModel.fragment, &message);
    if (opaque_.id) seeThrough_.id = BuildProgram(api, shaders::kModel.vertex, seeThrough, &message);
    if (!opaque_.id || !seeThrough_.id) {
        if (error) *error = "model shader: " + message;
        return false;
    }
    for (Program* p : {&opaque_, &seeThrough_}) {
        p->Locate();
        p->parts = gl::GetUniformLocation(p->id, "uParts");
    }
    unitBox_.Upload(UnitBox(), false);
    gl::GenBuffers(1, &instances_);
    gl::BindVertexArray(unitBox_.vertexArray());
    for (GLuint a = kFirstInstanceAttribute; a < kFirstInstanceAttribute + 6; ++a) {
        gl::EnableVertexAttribArray(a);
        gl::VertexAttribDivisor(a, 1);
    }
    gl::BindVertexArray(0);
    return true;
}

void ModelDrawer::Clear() {
    // A look nothing drew last frame lets go of its texture (the scene that used it is gone).
    std::erase_if(groups_, [](const Group& g) { return g.records.empty(); });
    for (Group& g : groups_) g.records.clear();
    lastGroup_ = 0;
    uploaded_ = false;
}

ModelDrawer::Group& ModelDrawer::GroupFor(const TexturePtr& texture, BlendMode blend) {
    // Neighbours mostly share a look (a course's coins), so the last group is tried first.
    if (lastGroup_ < groups_.size() && groups_[lastGroup_].texture == texture &&
        groups_[lastGroup_].blend == blend)
        return groups_[lastGroup_];
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].texture == texture && groups_[i].blend == blend) {
            lastGroup_ = i;
            return groups_[i];
        }
    lastGroup_ = groups_.size();
    Group& g = groups_.emplace_back();
    g.texture = texture;
    g.blend = blend;
    return g;
}

void ModelDrawer::AppendFaces(const ModelDef& model) {
    for (const BoxPart& p : model.parts)
        for (std::size_t f = 0; f < kBoxFaces; ++f) {
            table_.push_back(p.faceUv[f]);
            // Rounded to bytes, as vertex colours were.
            const std::array<std::uint8_t, 4> c = ToBytes(p.color * p.faceColor[f]);
            table_.push_back(glm::vec4(c[0], c[1], c[2], c[3]) / 255.0f);
        }
}

void ModelDrawer::RebuildTable() {
    table_.clear();
    for (int f = 0; f < kBoxFaces; ++f) {
        table_.emplace_back(0.0f, 0.0f, 1.0f, 1.0f);
        table_.emplace_back(1.0f);
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        const std::shared_ptr<const ModelDef> model = it->second.owner.lock();
        if (!model) {
            it = entries_.erase(it);
            continue;
        }
        it->second.first = static_cast<int>(table_.size());
        it->second.parts = model->parts.size();
        AppendFaces(*model);
        ++it;
    }
    ++tableGeneration_;
    tableDirty_ = true;
}

int ModelDrawer::TableFor(const ModelPtr& model) {
    auto it = entries_.find(model.get());
    // A model is immutable once built, but its address may come back for a new one.
    if (it != entries_.end() && !it->second.owner.expired() && it->second.parts == model->parts.size())
        return it->second.first;
    TableEntry& e = entries_[model.get()];
    e.owner = model;
    e.parts = model->parts.size();
    e.first = static_cast<int>(table_.size());
    AppendFaces(*model);
    tableDirty_ = true;
    return e.first;
}

void ModelDrawer::Add(const ModelPtr& model, const Material* m, const glm::vec4& tint,
                      const std::vector<glm::mat4>& partMatrices) {
    if (!model || model->parts.empty()) return;
    const int first = TableFor(model);
    Group& group = GroupFor(m ? m->texture : nullptr, BlendOf(m));
    Record record;
    record.tint = (m ? m->color : glm::vec4(1.0f)) * tint;
    record.place = m ? glm::vec4(m->uvOffset, m->uvScale) : glm::vec4(0, 0, 1, 1);
    const float glow = GlowByte(m ? m->glow : 0.0f);
    const std::size_t count = std::min(partMatrices.size(), model->parts.size());
    for (std::size_t p = 0; p < count; ++p) {
        const BoxPart& part = model->parts[p];
        BoxRows(partMatrices[p], part.min, part.max, record.rows);
        record.part = {static_cast<float>(first + static_cast<int>(p) * kPartTexels),
                       std::max(GlowByte(part.glow), glow)};
        group.records.push_back(record);
    }
}

void ModelDrawer::AddBox(const glm::mat4& world, const glm::vec3& size, const glm::vec4& color) {
    Record record;
    BoxRows(world, -size * 0.5f, size * 0.5f, record.rows);
    record.tint = color;
    record.place = {0, 0, 1, 1};
    record.part = {static_cast<float>(kPlainBox), 0.0f};
    GroupFor(nullptr, color.a < 0.999f ? BlendMode::Alpha : BlendMode::Opaque).records.push_back(record);
}

void ModelDrawer::Collect(scene::World& world) {
    Clear();
    if (table_.empty()) RebuildTable();
    for (const auto& [model, entry] : entries_)
        if (entry.owner.expired()) {
            RebuildTable();
            break;
        }
    for (ModelRenderer* r : world.FindObjectsOfType<ModelRenderer>()) {
        if (!r->isActiveAndEnabled() || !r->model) continue;
        r->PartMatrices(partMatrices_);
        Add(r->model, r->material.get(), r->tint, partMatrices_);
    }
    // Plain boxes of early scenes and tools: untextured, lit.
    for (BoxVisual* box : world.FindObjectsOfType<BoxVisual>())
        if (box->isActiveAndEnabled()) AddBox(box->transform().localToWorld(), box->size, box->color);
}

void ModelDrawer::AddDamage(FrameDamage& damage, std::size_t pass, bool transparent,
                            std::uint32_t space) const {
    for (const Group& g : groups_) {
        if ((g.blend != BlendMode::Opaque) != transparent) continue;
        const std::uint64_t look = Digest().Add(g.texture ? g.texture->serial() : 0).Add(g.blend).value();
        for (const Record& r : g.records) {
            // The unit box under the part's matrix: each world axis spans the matrix row's offset
            // plus its negative terms to plus its positive ones.
            glm::vec3 min, max;
            for (int axis = 0; axis < 3; ++axis) {
                const glm::vec4& row = r.rows[axis];
                min[axis] = row.w + std::min(row.x, 0.0f) + std::min(row.y, 0.0f) + std::min(row.z, 0.0f);
                max[axis] = row.w + std::max(row.x, 0.0f) + std::max(row.y, 0.0f) + std::max(row.z, 0.0f);
            }
            damage.Add(pass, Digest().Add(look).Add(r).value(), space, min, max);
        }
    }
}

void ModelDrawer::UploadTable() {
    tableDirty_ = false;
    // More models than the table holds (about 170,000 parts) show their first faces' look
    // rather than read out of bounds.
    if (table_.size() > kMaxTexels) table_.resize(kMaxTexels);
    const int rows = std::max(1, static_cast<int>((table_.size() + kRow - 1) / kRow));
    table_.resize(static_cast<std::size_t>(rows) * kRow, glm::vec4(0.0f));
    if (!tableTexture_) {
        gl::GenTextures(1, &tableTexture_);
        gl::BindTexture(GL_TEXTURE_2D, tableTexture_);
        // Float textures cannot be filtered: anything but nearest leaves them incomplete.
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        gl::BindTexture(GL_TEXTURE_2D, tableTexture_);
    }
    if (rows > tableRows_) {
        tableRows_ = 1;
        while (tableRows_ < rows) tableRows_ *= 2;
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kRow, tableRows_, 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kRow, rows, GL_RGBA, GL_FLOAT, table_.data());
}

void ModelDrawer::Upload() {
    uploaded_ = true;
    frame_.clear();
    for (Group& g : groups_) {
        g.first = frame_.size();
        frame_.insert(frame_.end(), g.records.begin(), g.records.end());
    }
    gl::BindBuffer(GL_ARRAY_BUFFER, instances_);
    const std::size_t bytes = frame_.size() * sizeof(Record);
    // Grown by doubling so the per-frame refill rarely reallocates.
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes) gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), frame_.data());
    if (tableDirty_) UploadTable();
}

void ModelDrawer::Draw(bool transparent, const SkyLook& sky, const glm::mat4& viewProjection,
                       const glm::vec3& eye, const TexturePtr& white, FrameStats& stats) {
    const auto drawn = [transparent](const Group& g) {
        return !g.records.empty() && (g.blend != BlendMode::Opaque) == transparent;
    };
    if (std::none_of(groups_.begin(), groups_.end(), drawn)) return;
    if (!uploaded_) Upload();
    const Program& p = transparent ? seeThrough_ : opaque_;
    p.Use(sky, viewProjection, eye);
    gl::Uniform4f(p.tint, 1, 1, 1, 1);
    gl::Uniform1f(p.glow, 0.0f);
    gl::Uniform1i(p.parts, 1);
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_2D, tableTexture_);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindVertexArray(unitBox_.vertexArray());
    gl::BindBuffer(GL_ARRAY_BUFFER, instances_);
    const auto stride = static_cast<GLsizei>(sizeof(Record));
    for (const Group& g : groups_) {
        if (!drawn(g)) continue;
        // No base instance in GL ES 3.0: the attributes start at the group's first record.
        const std::size_t at = g.first * sizeof(Record);
        const std::size_t offsets[6] = {offsetof(Record, rows),
                                        offsetof(Record, rows) + sizeof(glm::vec4),
                                        offsetof(Record, rows) + 2 * sizeof(glm::vec4),
                                        offsetof(Record, tint),
                                        offsetof(Record, place),
                                        offsetof(Record, part)};
        for (GLuint a = 0; a < 6; ++a)
            gl::VertexAttribPointer(kFirstInstanceAttribute + a, a == 5 ? 2 : 4, GL_FLOAT, GL_FALSE, stride,
                                    reinterpret_cast<const void*>(at + offsets[a]));
        (g.texture ? g.texture : white)->Bind();
        SetBlendMode(g.blend);
        unitBox_.DrawInstanced(static_cast<int>(g.records.size()));
        ++stats.drawCalls;
        stats.triangles += g.records.size() * unitBox_.triangleCount();
    }
}

}  // namespace engine::render
