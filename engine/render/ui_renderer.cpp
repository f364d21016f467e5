/*
 * Collects the interface's shapes for one frame as vertices, reorders them into few draws and
 * sends those to the GPU. Begin empties the frame, SetView picks the matrix that the shapes added
 * after it use, and the Add calls append to vertices_, commands_ and items_. End then writes the
 * final order into drawn_ and draws_, which both AddDamage and Draw read, so it has to come after
 * the last shape and before either of them. LoadAssets needs no GL context, while Init, Draw and
 * the upload helpers do.
 */
#include "engine/render/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>

#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/shader.h"
#include "engine/render/shaders.h"

namespace engine::render {

// Without loaded GL functions nothing can have been created, and calling one would jump through an
// unset pointer. The buffer and vertex array names are zero when Init never got as far as making
// them.
UiRenderer::~UiRenderer() {
    if (!gl::Loaded()) return;
    if (vbo_) gl::DeleteBuffers(1, &vbo_);
    if (vao_) gl::DeleteVertexArrays(1, &vao_);
    for (GLuint p : programs()) ReleaseProgram(p);
}

namespace {
// The generated interface sheet of the game's art (buttons, panels, hearts, locks, stars,
// stick parts) and its index: {"sprites": {name: {x, y, w, h, border}}}. Absent in builds
// without the art; the toolkit's own shapes still cover every basic need.
void AppendGeneratedSheet(UiShapeAtlas& atlas) {
    // Both files have to exist, as the picture means nothing without its index. The error_code
    // overloads make a failed lookup count as absent instead of throwing.
    const std::filesystem::path png = core::AssetPath("textures/ui.png");
    const std::filesystem::path index = core::AssetPath("textures/ui.json");
    std::error_code ec;
    if (!std::filesystem::exists(png, ec) || !std::filesystem::exists(index, ec)) return;
    Image sheet;
    std::string error;
    if (!ReadImageFile(png.string(), sheet, &error)) {
        core::Log("[UiRenderer] - " + error);
        return;
    }
    std::ifstream in(index);
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // catches together with a wrong shape.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        core::Log("[UiRenderer] - unreadable sprite index " + index.string());
        return;
    }
    std::vector<UiSprite> sprites;
    for (const auto& [name, s] : doc["sprites"].items()) {
        if (!s.is_object()) continue;
        const float x = s.value("x", 0.0f), y = s.value("y", 0.0f), w = s.value("w", 0.0f),
                    h = s.value("h", 0.0f);
        // A rectangle that is empty or reaches past the sheet is skipped on its own, and the other
        // sprites still load.
        if (w <= 0.0f || h <= 0.0f || x < 0.0f || y < 0.0f || x + w > static_cast<float>(sheet.width) ||
            y + h > static_cast<float>(sheet.height))
            continue;
        UiSprite sprite;
        sprite.name = name;
        // These corners are pixels of the sheet, not fractions from 0 to 1; Append receives them
        // together with the sheet they refer to.
        sprite.uv0 = {x, y};
        sprite.uv1 = {x + w, y + h};
        sprite.size = {w, h};
        // One border width serves all four sides, capped at half the shorter side so that opposite
        // borders cannot cross: a 40 by 24 sprite asking for 20 gets 12.
        sprite.border = glm::vec4(std::clamp(s.value("border", 0.0f), 0.0f, std::min(w, h) * 0.5f));
        sprites.push_back(std::move(sprite));
    }
    // Reached only once the picture and the index have both been read, so a failure above leaves
    // the atlas as it was.
    atlas.Append(sheet, sprites);
}
}  // namespace

// Touches no GL objects, so it can run before a context exists. white_ doubles as the mark that
// loading is done: it is set last, so a call that failed on the font tries again and a later call
// returns at once.
bool UiRenderer::LoadAssets(std::string* error) {
    if (white_) return true;
    font_ = &Font::Default();
    if (!font_->loaded()) {
        if (error) *error = "no font: " + Font::DefaultTtfPath() + " is missing or unreadable";
        return false;
    }
    shapes_ = BuildUiShapes();
    AppendGeneratedSheet(shapes_);
    white_ = shapes_.Find("white");
    return true;
}

// Builds both programs, the sheet texture and the vertex layout. The font has to be loaded first
// because its distance encoding goes into the uniforms, and vao_ and vbo_ are made only after both
// programs have linked.
bool UiRenderer::Init(GlApi api, std::string* error) {
    if (!LoadAssets(error)) return false;
    for (auto [program, source] :
         {std::pair{&sprite_, &shaders::kUi}, std::pair{&text_, &shaders::kUiText}}) {
        program->id = BuildProgram(api, source->vertex, source->fragment, error);
        if (!program->id) return false;
        program->viewProj = gl::GetUniformLocation(program->id, "uViewProj");
        program->sprites = gl::GetUniformLocation(program->id, "uSprites");
        program->font = gl::GetUniformLocation(program->id, "uFont");
        program->distance = gl::GetUniformLocation(program->id, "uDistance");
        // What stays the same from frame to frame is set once: the sheet on unit 0, the font on 1.
        gl::UseProgram(program->id);
        gl::Uniform1i(program->sprites, 0);
        gl::Uniform1i(program->font, 1);
        gl::Uniform2f(program->distance, font_->encoding().edge, font_->encoding().perPixel);
    }
    gl::UseProgram(0);
    // The sheet's pixels move into the texture: the sprites keep only their rectangles, and the
    // texture lets the pixels go once uploaded (both parts are drawn again if it needs them).
    sprites_ = Texture::FromImage(std::move(shapes_.image), "interface sheet", [] {
        // These steps must match LoadAssets: the sprites hold rectangles measured in the first
        // atlas, and a different build order or content would leave them pointing at the wrong
        // pixels.
        UiShapeAtlas again = BuildUiShapes();
        AppendGeneratedSheet(again);
        return std::move(again.image);
    });
    sprites_->smooth = true;
    // The sheet has a single level, so neighbouring sprites are not averaged into each other as
    // they would be in smaller mip levels.
    sprites_->mipmapped = false;

    gl::GenVertexArrays(1, &vao_);
    // The vertex array records the attribute setup below along with the buffer bound at each
    // pointer call, so vbo_ must be bound before them. Drawing later needs only vao_.
    gl::BindVertexArray(vao_);
    gl::GenBuffers(1, &vbo_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    gl::EnableVertexAttribArray(2);
    // Colour, outline and flags travel as bytes and reach the shader as 0 to 1: a byte of 128
    // arrives as about 0.502. The locations 0 to 4 have to agree with the shaders' inputs.
    gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    gl::EnableVertexAttribArray(3);
    gl::VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<const void*>(offsetof(UiVertex, outline)));
    gl::EnableVertexAttribArray(4);
    gl::VertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<const void*>(offsetof(UiVertex, flags)));
    gl::BindVertexArray(0);
    return true;
}

// NOTE: the 3D view's depth is of no use over the interface: the models clear it and test
// only against each other.
void UiRenderer::DrawModels(const Command& cmd) {
    // The depth mask governs glClear as well as drawing, and BeginDraws has switched it off;
    // without this line the clear would leave the old depth in place.
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_DEPTH_BUFFER_BIT);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::ActiveTexture(GL_TEXTURE0);
    if (cmd.texture) cmd.texture->Bind();
    gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(cmd.first), static_cast<GLsizei>(cmd.count));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(cmd.count / 3);
    // Puts back what BeginDraws set up for the commands that follow: no depth writes, the sheet on
    // unit 0 and unit 1 active.
    gl::DepthMask(GL_FALSE);
    sprites_->Bind();
    gl::ActiveTexture(GL_TEXTURE1);
}

const UiSprite* UiRenderer::FindSprite(std::string_view name) const {
    return shapes_.Find(name);
}

// Clears only what belongs to one frame. layers_ and uploaded_ stay, since they let an unchanged
// frame skip the sorting and the upload.
void UiRenderer::Begin(int width, int height) {
    size_ = {width, height};
    vertices_.clear();
    commands_.clear();
    items_.clear();
    views_.clear();
    draws_.clear();
    drawn_.clear();
    occluders_.clear();
    depth_ = false;
    stats_ = {};
}

void UiRenderer::AddOccluder(glm::vec2 min, glm::vec2 max) {
    if (views_.empty()) return;
    // The number of commands so far is stored so that Occluders can tell what was added after this
    // rectangle.
    occluders_.push_back({views_.size() - 1, commands_.size(), min, max});
}

// Projects the four corners of each recorded rectangle to pixels and keeps the part of their
// bounds that is surely covered, clipped to the screen. Rounding goes inwards, so a rectangle may
// come out smaller than what is drawn, or be left out.
std::vector<ScreenRect> UiRenderer::Occluders() const {
    std::vector<ScreenRect> out;
    for (const Occluder& o : occluders_) {
        // A world canvas tests against the world's depth: what it adds later may stand in front.
        const bool tested =
            std::any_of(commands_.begin() + static_cast<std::ptrdiff_t>(o.command), commands_.end(),
                        [](const Command& c) { return c.depth && !c.model; });
        if (tested || o.view >= views_.size()) continue;
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (const glm::vec2 corner :
             {o.min, o.max, glm::vec2(o.min.x, o.max.y), glm::vec2(o.max.x, o.min.y)}) {
            const glm::vec4 clip = views_[o.view] * glm::vec4(corner, 0.0f, 1.0f);
            // A corner at or behind the eye has no place on screen, so no covered area is reported
            // at all, not even for the other rectangles.
            if (clip.w <= 0.0f) return {};
            // Maps -1..1 to the screen size: on a width of 800, a clip x of 0 lands on pixel 400.
            // As in GL, y counts upwards from the bottom.
            const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(size_);
            lo = glm::min(lo, pixel);
            hi = glm::max(hi, pixel);
        }
        // The pixels whose centres lie a pixel or more inside.
        ScreenRect r{static_cast<int>(std::ceil(lo.x + 0.5f)), static_cast<int>(std::ceil(lo.y + 0.5f)),
                     static_cast<int>(std::floor(hi.x - 1.5f)) + 1,
                     static_cast<int>(std::floor(hi.y - 1.5f)) + 1};
        // x1 and y1 are exclusive. Bounds from 10 to 20 give 11 to 19, so pixels 11 to 18 count as
        // covered.
        r = {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, size_.x), std::min(r.y1, size_.y)};
        if (!r.empty()) out.push_back(r);
    }
    return out;
}

// Views are told apart by index, not by matrix: setting the same matrix twice still starts a new
// command, and End does not merge shapes across the two.
void UiRenderer::SetView(const glm::mat4& viewProjection, bool depthTest) {
    views_.push_back(viewProjection);
    depth_ = depthTest;
}

// Returns the command that new vertices belong to, opening another when the view, the depth test
// or the kind changes, or after a model. The reference points into commands_, so it holds only
// until the next command is added.
UiRenderer::Command& UiRenderer::Current(bool text) {
    const std::size_t view = views_.empty() ? 0 : views_.size() - 1;
    if (commands_.empty() || commands_.back().view != view || commands_.back().depth != depth_ ||
        commands_.back().model || commands_.back().text != text) {
        commands_.push_back({.first = vertices_.size(),
                             .count = 0,
                             .view = view,
                             .depth = depth_,
                             .model = false,
                             .text = text,
                             .texture = {},
                             .firstItem = items_.size()});
    }
    return commands_.back();
}

namespace {
bool IsText(const UiVertex& v) {
    // The first corner's flag decides for the whole shape, so all corners of one shape should
    // carry the same kind.
    return v.flags[0] >= 128;
}
}  // namespace

// Records a shape's screen rectangle and its run of vertices for the sorting in End. It has to be
// called after the vertices are inserted, because the count is whatever lies between `first` and
// the end of vertices_.
void UiRenderer::AddItem(const UiVertex* corners, std::size_t count, std::size_t first) {
    UiItem item;
    item.min = item.max = glm::vec2(corners[0].position);
    for (std::size_t i = 1; i < count; ++i) {
        item.min = glm::min(item.min, glm::vec2(corners[i].position));
        item.max = glm::max(item.max, glm::vec2(corners[i].position));
    }
    item.first = static_cast<std::uint32_t>(first);
    item.count = static_cast<std::uint32_t>(vertices_.size() - first);
    item.text = IsText(corners[0]);
    items_.push_back(item);
}

void UiRenderer::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    Command& cmd = Current(IsText(a));
    const std::size_t first = vertices_.size();
    vertices_.insert(vertices_.end(), {a, b, c});
    cmd.count += 3;
    const UiVertex corners[3] = {a, b, c};
    AddItem(corners, 3, first);
}

void UiRenderer::AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br) {
    Command& cmd = Current(IsText(bl));
    const std::size_t first = vertices_.size();
    // Two triangles sharing the diagonal from bl to tr. AddDamage recognises a quad by this exact
    // order of vertices.
    vertices_.insert(vertices_.end(), {bl, tl, tr, bl, tr, br});
    cmd.count += 6;
    const UiVertex corners[4] = {bl, tl, tr, br};
    AddItem(corners, 4, first);
}

// Fans out from the first corner, which fills the outline correctly when it is convex. Five
// corners give three triangles, so nine vertices; fewer than three corners add nothing.
void UiRenderer::AddPolygon(const UiVertex* corners, std::size_t count) {
    if (count < 3) return;
    Command& cmd = Current(IsText(corners[0]));
    const std::size_t first = vertices_.size();
    for (std::size_t i = 1; i + 1 < count; ++i)
        vertices_.insert(vertices_.end(), {corners[0], corners[i], corners[i + 1]});
    cmd.count += (count - 2) * 3;
    AddItem(corners, count, first);
}

// Walks the commands in order. Depth-tested and model commands are copied as they stand, while
// neighbouring flat ones of the same view form one screen whose items may be regrouped.
void UiRenderer::End() {
    draws_.clear();
    drawn_.clear();
    auto flat = [](const Command& c) { return !c.model && !c.depth; };
    // Each flat screen of the frame keeps its own layers, which remember its last order.
    std::size_t screens = 0;
    for (std::size_t i = 0; i < commands_.size();) {
        const Command& cmd = commands_[i];
        if (!flat(cmd)) {
            Command draw = cmd;
            draw.first = drawn_.size();
            drawn_.insert(drawn_.end(), vertices_.begin() + static_cast<std::ptrdiff_t>(cmd.first),
                          vertices_.begin() + static_cast<std::ptrdiff_t>(cmd.first + cmd.count));
            if (draw.count > 0) draws_.push_back(std::move(draw));
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < commands_.size() && flat(commands_[end]) && commands_[end].view == cmd.view) ++end;
        // The screen's items end where the next command's begin, which is why every command notes
        // firstItem, even a model that adds no items.
        const std::size_t lastItem = end < commands_.size() ? commands_[end].firstItem : items_.size();
        const std::span<const UiItem> screen(items_.data() + cmd.firstItem, lastItem - cmd.firstItem);
        if (layers_.size() <= screens) layers_.resize(screens + 1);
        // When a screen appears or goes away, later ones meet another screen's layers; Order
        // compares the items first, so a stale order is not used blindly.
        layers_[screens++].Order(screen, order_, runs_);
        for (const UiLayers::Run& run : runs_) {
            Command draw = cmd;
            draw.first = drawn_.size();
            draw.text = run.text;
            for (std::uint32_t k = run.first; k < run.first + run.count; ++k) {
                // order_ holds indices within this screen, whereas item.first counts from the
                // start of vertices_.
                const UiItem& item = screen[order_[k]];
                const auto from = vertices_.begin() + static_cast<std::ptrdiff_t>(item.first);
                drawn_.insert(drawn_.end(), from, from + static_cast<std::ptrdiff_t>(item.count));
            }
            // Two separate buttons with labels, each shape a quad, arrive as four commands of 6
            // vertices and leave as two draws: sprites at 0 with 12 vertices, text at 12 with 12.
            draw.count = drawn_.size() - draw.first;
            draws_.push_back(std::move(draw));
        }
        i = end;
    }
}

void UiRenderer::AddModelTriangles(const TexturePtr& texture, const std::vector<UiVertex>& triangles) {
    if (triangles.empty()) return;
    const std::size_t view = views_.empty() ? 0 : views_.size() - 1;
    // A model always gets a command of its own, as it brings its own texture and clears the depth.
    // Current never appends to it.
    commands_.push_back({.first = vertices_.size(),
                         .count = triangles.size(),
                         .view = view,
                         .depth = true,
                         .model = true,
                         .text = false,
                         .texture = texture,
                         .firstItem = items_.size()});
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

void UiRenderer::UploadVertices(const UiVertex* vertices, std::size_t count) {
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = count * sizeof(UiVertex);
    // The vertices sent last are kept on the CPU and compared byte by byte, so an interface that
    // did not change uploads nothing.
    bool send = count != uploaded_.size() || (bytes && std::memcmp(vertices, uploaded_.data(), bytes) != 0);
    if (bytes > vboCapacity_) {
        // Allocating twice the need leaves room to grow: after a frame of 3000 bytes, frames up to
        // 6000 fit without another allocation. The new storage starts without contents, so the
        // vertices must be sent.
        vboCapacity_ = bytes * 2;
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_DYNAMIC_DRAW);
        send = true;
    }
    if (send) {
        gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices);
        uploaded_.assign(vertices, vertices + count);
    }
}

// Sets the state shared by all draws of the frame. Shapes blend over what is there and never write
// depth themselves; only DrawModels turns depth writes on for a while.
void UiRenderer::BeginDraws(const UiVertex* vertices, std::size_t count) {
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl::Disable(GL_CULL_FACE);
    gl::DepthMask(GL_FALSE);
    gl::BindVertexArray(vao_);
    UploadVertices(vertices, count);
    gl::ActiveTexture(GL_TEXTURE0);
    sprites_->Bind();
    gl::ActiveTexture(GL_TEXTURE1);
    font_->texture()->Bind();
}

void UiRenderer::Use(const Program& program, const glm::mat4& viewProjection) {
    gl::UseProgram(program.id);
    gl::UniformMatrix4fv(program.viewProj, 1, GL_FALSE, glm::value_ptr(viewProjection));
}

// Describes each drawn shape to `damage` as a digest of its look and vertices plus its bounds in
// its view's space. It reads the sorted vertices, so a change in drawing order shows up too.
void UiRenderer::AddDamage(FrameDamage& damage, std::size_t pass) {
    if (drawn_.empty() || views_.empty()) return;
    std::vector<std::uint32_t>& spaces = damageSpaces_;
    // ~0u marks a view not registered yet; a space is added only for views that a draw really
    // uses.
    spaces.assign(views_.size(), ~0u);
    std::uint32_t screen = ~0u;
    for (const Command& cmd : draws_) {
        std::uint32_t& space = spaces[cmd.view];
        if (space == ~0u) space = damage.AddSpace(views_[cmd.view]);
        // The texture enters by its serial, which is unique for the run, whereas an address could
        // be reused by another texture.
        const std::uint64_t look = Digest()
                                       .Add(cmd.text)
                                       .Add(cmd.model)
                                       .Add(cmd.depth)
                                       .Add(cmd.texture ? cmd.texture->serial() : 0)
                                       .value();
        if (cmd.model) {
            // Models clear the depth of the whole frame before they draw.
            if (screen == ~0u) screen = damage.AddSpace(glm::mat4(1.0f));
            // The corners -1 and 1 under an identity matrix span the whole of clip space, and
            // therefore the whole screen.
            damage.Add(pass, look, screen, glm::vec3(-1.0f), glm::vec3(1.0f));
        }
        const std::size_t end = cmd.first + cmd.count;
        for (std::size_t i = cmd.first; i + 2 < end;) {
            const UiVertex* v = &drawn_[i];
            glm::vec3 min = glm::min(glm::min(v[0].position, v[1].position), v[2].position);
            glm::vec3 max = glm::max(glm::max(v[0].position, v[1].position), v[2].position);
            Digest digest;
            digest.Add(look).Bytes(v, 3 * sizeof(UiVertex));
            // A quad as AddQuad lays it out (abc, then acd) is one item, bounded once.
            if (i + 5 < end && std::memcmp(&v[3], &v[0], sizeof(UiVertex)) == 0 &&
                std::memcmp(&v[4], &v[2], sizeof(UiVertex)) == 0) {
                // Only the sixth vertex is new here. A fan from AddPolygon starts with the same
                // pattern, so a pentagon's nine vertices become one item of six and one of three.
                digest.Add(v[5]);
                min = glm::min(min, v[5].position);
                max = glm::max(max, v[5].position);
                i += 6;
            } else {
                i += 3;
            }
            damage.Add(pass, digest.value(), space, min, max);
        }
    }
}

void UiRenderer::Draw() {
    // Init builds the text program second, so a set id means that both programs exist.
    if (drawn_.empty() || views_.empty() || !text_.id) return;
    gl::Viewport(0, 0, size_.x, size_.y);
    BeginDraws(drawn_.data(), drawn_.size());
    for (const Command& cmd : draws_) {
        Use(cmd.text ? text_ : sprite_, views_[cmd.view]);
        if (cmd.model) {
            DrawModels(cmd);
            continue;
        }
        if (cmd.depth) {
            // Set for each command, because a model or an earlier canvas may have left the test in
            // the other state.
            gl::Enable(GL_DEPTH_TEST);
        } else {
            gl::Disable(GL_DEPTH_TEST);
        }
        gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(cmd.first), static_cast<GLsizei>(cmd.count));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(cmd.count / 3);
    }
    // Hands blending, depth writes, the active texture unit and the vertex array back in their
    // usual state; with the depth mask still off, a later depth clear would have no effect.
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_TRUE);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindVertexArray(0);
}

}  // namespace engine::render
