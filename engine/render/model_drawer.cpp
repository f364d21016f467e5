#include "engine/render/model_drawer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/box_visual.h"
#include "engine/render/model_renderer.h"
#include "engine/render/shaders.h"
#include "engine/render/sky.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::render {

namespace {

// Texels per row of the data textures; the shaders split a texel index the same way.
constexpr int kRow = 1024;
// GL ES 3.0 promises textures of 2048 rows at least.
constexpr int kMaxRows = 2048;
// A part's box in the table: its two corners, then a uv rectangle and a colour per face.
constexpr int kBoxTexels = 2 + 2 * kBoxFaces;
constexpr int kRecordTexels = 4;
// The first box of the table: the unit box plain boxes are drawn with.
constexpr int kUnitBox = 0;

// The shaders read glows as bytes, as they were stored in vertices.
float GlowByte(float glow) {
    return static_cast<float>(static_cast<std::uint8_t>(glm::clamp(glow, 0.0f, 1.0f) * 255.0f)) / 255.0f;
}

glm::vec4 FromBytes(std::array<std::uint8_t, 4> c) {
    return glm::vec4(c[0], c[1], c[2], c[3]) / 255.0f;
}

void AppendBox(std::vector<glm::vec4>& table, const glm::vec3& min, const glm::vec3& max, float glow,
               const std::array<glm::vec4, kBoxFaces>& faceUv, const std::array<glm::vec4, kBoxFaces>& faceColor) {
    table.emplace_back(min, GlowByte(glow));
    table.emplace_back(max, 0.0f);
    table.insert(table.end(), faceUv.begin(), faceUv.end());
    for (const glm::vec4& c : faceColor) table.push_back(FromBytes(ToBytes(c)));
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

}  // namespace

void ModelDrawer::DataTexture::Upload(std::vector<glm::vec4>& texels) {
    const int needed = std::max(1, static_cast<int>((texels.size() + kRow - 1) / kRow));
    texels.resize(static_cast<std::size_t>(needed) * kRow, glm::vec4(0.0f));
    if (!id) {
        gl::GenTextures(1, &id);
        gl::BindTexture(GL_TEXTURE_2D, id);
        // Float textures cannot be filtered: anything but nearest leaves them incomplete.
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        gl::BindTexture(GL_TEXTURE_2D, id);
    }
    if (needed > rows) {
        rows = 1;
        while (rows < needed) rows *= 2;
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kRow, rows, 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kRow, needed, GL_RGBA, GL_FLOAT, texels.data());
}

void ModelDrawer::DataTexture::Release() {
    if (id && gl::Loaded()) gl::DeleteTextures(1, &id);
    id = 0;
    rows = 0;
}

ModelDrawer::~ModelDrawer() {
    frameData_.Release();
    tableData_.Release();
    if (gl::Loaded())
        for (GLuint p : {opaque_.id, seeThrough_.id})
            if (p) gl::DeleteProgram(p);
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
        p->frame = gl::GetUniformLocation(p->id, "uFrame");
        p->parts = gl::GetUniformLocation(p->id, "uParts");
        p->first = gl::GetUniformLocation(p->id, "uFirst");
    }
    unitBox_.Upload(UnitBox(), false);
    return true;
}

void ModelDrawer::Clear() {
    // A look nothing drew last frame lets go of its texture (the scene that used it is gone).
    std::erase_if(groups_, [](const Group& g) { return g.records.empty(); });
    for (Group& g : groups_) g.records.clear();
    lastGroup_ = 0;
    looks_.clear();
    uploaded_ = false;
}

ModelDrawer::Group& ModelDrawer::GroupFor(const TexturePtr& texture, BlendMode blend) {
    // Neighbours mostly share a look (a course's coins), so the last group is tried first.
    if (lastGroup_ < groups_.size() && groups_[lastGroup_].texture == texture && groups_[lastGroup_].blend == blend)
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

void ModelDrawer::AppendBoxes(const ModelDef& model) {
    for (const BoxPart& p : model.parts) {
        std::array<glm::vec4, kBoxFaces> colors{};
        for (std::size_t f = 0; f < colors.size(); ++f) colors[f] = p.color * p.faceColor[f];
        AppendBox(table_, p.min, p.max, p.glow, p.faceUv, colors);
    }
}

void ModelDrawer::RebuildTable() {
    table_.clear();
    AppendBox(table_, glm::vec3(-0.5f), glm::vec3(0.5f), 0.0f,
              {glm::vec4(0, 0, 1, 1), glm::vec4(0, 0, 1, 1), glm::vec4(0, 0, 1, 1), glm::vec4(0, 0, 1, 1),
               glm::vec4(0, 0, 1, 1), glm::vec4(0, 0, 1, 1)},
              {glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f)});
    for (auto it = entries_.begin(); it != entries_.end();) {
        const std::shared_ptr<const ModelDef> model = it->second.owner.lock();
        if (!model) {
            it = entries_.erase(it);
            continue;
        }
        it->second.first = static_cast<int>(table_.size());
        it->second.parts = model->parts.size();
        AppendBoxes(*model);
        ++it;
    }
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
    AppendBoxes(*model);
    tableDirty_ = true;
    return e.first;
}

int ModelDrawer::AddLook(const glm::vec4& tint, const glm::vec2& uvOffset, const glm::vec2& uvScale) {
    const auto at = static_cast<int>(looks_.size());
    looks_.push_back(tint);
    looks_.emplace_back(uvOffset, uvScale);
    return at;
}

void ModelDrawer::AddParts(Group& group, int look, int box, float glow, const glm::mat4* matrices,
                           std::size_t count, const glm::vec3* boxScale) {
    for (std::size_t p = 0; p < count; ++p) {
        const glm::mat4 m = boxScale ? glm::scale(matrices[p], *boxScale) : matrices[p];
        for (int row = 0; row < 3; ++row) group.records.emplace_back(m[0][row], m[1][row], m[2][row], m[3][row]);
        group.records.emplace_back(static_cast<float>(look), static_cast<float>(box + static_cast<int>(p) * kBoxTexels),
                                   glow, 0.0f);
    }
}

void ModelDrawer::Add(const ModelPtr& model, const Material* m, const glm::vec4& tint,
                      const std::vector<glm::mat4>& partMatrices) {
    if (!model || model->parts.empty()) return;
    const int box = TableFor(model);
    const int look = AddLook((m ? m->color : glm::vec4(1.0f)) * tint, m ? m->uvOffset : glm::vec2(0.0f),
                             m ? m->uvScale : glm::vec2(1.0f));
    AddParts(GroupFor(m ? m->texture : nullptr, BlendOf(m)), look, box, GlowByte(m ? m->glow : 0.0f),
             partMatrices.data(), std::min(partMatrices.size(), model->parts.size()), nullptr);
}

void ModelDrawer::AddBox(const glm::mat4& world, const glm::vec3& size, const glm::vec4& color) {
    // A flat box keeps a sliver of thickness so its faces still have a direction to face.
    const glm::vec3 scale = glm::max(size, glm::vec3(1e-6f));
    const int look = AddLook(color, glm::vec2(0.0f), glm::vec2(1.0f));
    AddParts(GroupFor(nullptr, color.a < 0.999f ? BlendMode::Alpha : BlendMode::Opaque), look, kUnitBox, 0.0f,
             &world, 1, &scale);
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

void ModelDrawer::Upload() {
    uploaded_ = true;
    frame_.assign(looks_.begin(), looks_.end());
    for (Group& g : groups_) {
        g.first = static_cast<int>(frame_.size());
        frame_.insert(frame_.end(), g.records.begin(), g.records.end());
    }
    // More than the data texture holds (about 130,000 parts) is not drawn rather than read
    // out of bounds.
    constexpr std::size_t kMaxTexels = static_cast<std::size_t>(kRow) * kMaxRows;
    if (frame_.size() > kMaxTexels) frame_.resize(kMaxTexels);
    frameData_.Upload(frame_);
    if (tableDirty_) {
        tableDirty_ = false;
        if (table_.size() > kMaxTexels) table_.resize(kMaxTexels);
        tableData_.Upload(table_);
    }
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
    gl::Uniform1i(p.frame, 1);
    gl::Uniform1i(p.parts, 2);
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_2D, frameData_.id);
    gl::ActiveTexture(GL_TEXTURE2);
    gl::BindTexture(GL_TEXTURE_2D, tableData_.id);
    gl::ActiveTexture(GL_TEXTURE0);
    const auto limit = static_cast<int>(frame_.size());
    for (const Group& g : groups_) {
        if (!drawn(g)) continue;
        const int instances =
            std::min(static_cast<int>(g.records.size()), std::max(0, limit - g.first)) / kRecordTexels;
        if (instances <= 0) continue;
        (g.texture ? g.texture : white)->Bind();
        SetBlendMode(g.blend);
        gl::Uniform1i(p.first, g.first);
        unitBox_.DrawInstanced(instances);
        ++stats.drawCalls;
        stats.triangles += static_cast<std::uint64_t>(instances) * unitBox_.triangleCount();
    }
}

}  // namespace engine::render
