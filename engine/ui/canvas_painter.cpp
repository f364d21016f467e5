/*
 * Paints the interface once per call: root canvases are collected and sorted, then each object
 * tree is walked from parent to child, handing down a matrix, a rectangle and an optional mask
 * box. Images and texts become small convex polygons that are cut, moved to canvas space and
 * passed to the renderer, while model triangles may wait in a batch and go out together. The type
 * lookup and the text layouts outlive a frame in function statics, and layouts no text used are
 * dropped at the end. The screen size must be set before any canvas is measured, and drawing
 * happens between the renderer's Begin and End.
 */
#include "engine/ui/canvas_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/ui_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/model_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

namespace {

// The position is in the element's local space until Emit moves it to canvas space; the uv travels
// with it so that a cut corner still samples the right spot.
struct Corner {
    glm::vec3 p;
    glm::vec2 uv;
};

// A convex polygon of a few corners, held in place: every sprite and glyph of every frame
// passes through one, so it must not cost an allocation. A quad cut by a fill rectangle and
// a mask (eight edges) has at most twelve corners.
class Polygon {
  public:
    // Emit sizes its vertex array by this too, so a full polygon always fits there.
    static constexpr std::size_t kMaxCorners = 16;
    Polygon() = default;
    Polygon(std::initializer_list<Corner> corners) {
        for (const Corner& c : corners) push_back(c);
    }
    template <class It>
    Polygon(It first, It last) {
        for (; first != last; ++first) push_back(*first);
    }
    void push_back(const Corner& c) {
        // A corner past the capacity is dropped rather than written beyond the array.
        if (size_ < kMaxCorners) corners_[size_++] = c;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Corner& operator[](std::size_t i) { return corners_[i]; }
    const Corner& operator[](std::size_t i) const { return corners_[i]; }
    Corner* begin() { return corners_.data(); }
    Corner* end() { return corners_.data() + size_; }

  private:
    std::array<Corner, kMaxCorners> corners_;
    std::size_t size_ = 0;
};

// Keeps the part of a convex polygon where `inside` holds along one axis (Sutherland-Hodgman).
Polygon ClipAxis(const Polygon& in, int axis, float bound, bool keepBelow) {
    Polygon out;
    // Signed distance to the bound, positive on the side that is kept; `keepBelow` only flips the
    // sign, so one loop serves all four edges.
    const auto dist = [&](const Corner& c) { return keepBelow ? bound - c.p[axis] : c.p[axis] - bound; };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Corner& a = in[i];
        // The modulo closes the outline, pairing the last corner with the first; an empty polygon
        // never enters the loop, so it never divides by zero.
        const Corner& b = in[(i + 1) % in.size()];
        const float da = dist(a), db = dist(b);
        if (da >= 0.0f) out.push_back(a);
        // The edge crosses the bound, so the crossing point joins the outline. For x going from 2
        // to 10 with a kept maximum of 4, da = 2 and db = -6, so t = 2 / 8 = 0.25 and the new x is
        // 4. A corner exactly on the bound counts as kept, and the differing signs keep da - db
        // from being zero.
        if ((da >= 0.0f) != (db >= 0.0f)) {
            const float t = da / (da - db);
            out.push_back({glm::mix(a.p, b.p, t), glm::mix(a.uv, b.uv, t)});
        }
    }
    return out;
}

// Each cut works on the result of the one before and adds at most one corner to a convex polygon,
// which is why a quad cut by two rectangles stays within 4 + 4 + 4 = 12.
Polygon ClipRect(Polygon poly, const Rect& r) {
    poly = ClipAxis(poly, 0, r.min.x, false);
    if (!poly.empty()) poly = ClipAxis(poly, 0, r.max.x, true);
    if (!poly.empty()) poly = ClipAxis(poly, 1, r.min.y, false);
    if (!poly.empty()) poly = ClipAxis(poly, 1, r.max.y, true);
    return poly;
}

// Rounds half away from zero, as std::lround does, without its call: the fraction of a float
// in [0, 255] is exact.
std::uint8_t Byte(float v) {
    // std::clamp returns a NaN unchanged because both of its comparisons fail, so it has to be
    // caught below before the cast to int, which is undefined for it.
    const float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    if (!(x >= 0.0f)) return 0;  // NaN
    const int whole = static_cast<int>(x);
    // For v = 0.5, x is 127.5, the whole part 127 and the rest 0.5, which gives 128.
    return static_cast<std::uint8_t>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

struct Style {
    glm::vec4 color{1.0f};
    glm::vec4 outline{0.0f};
    float outlineWidth = 0.0f;
    bool font = false;
};

// A style as the vertices carry it, turned into bytes once for all the corners it paints.
struct Paint {
    std::uint8_t color[4];
    std::uint8_t outline[4];
    std::uint8_t flag;
};

// The bytes 0 to 255 stand for 0 to 1 in the colours; the outline's fourth byte is the exception
// and carries the width.
Paint PaintOf(const Style& s) {
    Paint p{};
    p.color[0] = Byte(s.color.r);
    p.color[1] = Byte(s.color.g);
    p.color[2] = Byte(s.color.b);
    p.color[3] = Byte(s.color.a);
    p.outline[0] = Byte(s.outline.r);
    p.outline[1] = Byte(s.outline.g);
    p.outline[2] = Byte(s.outline.b);
    // The outline's own alpha is not sent: this byte is the width in steps of 1/40, so a width of
    // 2 gives 80, and anything from 6 up stays at 240.
    p.outline[3] = static_cast<std::uint8_t>(std::clamp(s.outlineWidth * 40.0f, 0.0f, 240.0f));
    p.flag = s.font ? 255 : 0;
    return p;
}

// What the painter needs to know of a behaviour, found once per concrete type: the casts
// cost more than the rest of a node, and a screen has hundreds of nodes every frame.
enum Kind : unsigned {
    // Each value is a bit of its own, so one number can say that a type is several of these at
    // once.
    kRectTransform = 1,
    kImage = 2,
    kText = 4,
    kMask = 8,
    kModelView = 16,
    kModelBatch = 32,
    kCanvas = 64,
};

template <class T>
unsigned BitIfA(const scene::Behaviour& b, unsigned bit) {
    // The cast also accepts classes derived from T, so a subclass of Image is painted as an image.
    return dynamic_cast<const T*>(&b) ? bit : 0u;
}

unsigned KindOf(const scene::Behaviour& b) {
    // Keyed by the dynamic type and kept for the whole run; a type that is none of these is stored
    // as 0, so it is not cast again either. There is no lock, so calls must come from one thread
    // at a time.
    static std::unordered_map<std::type_index, unsigned> kinds;
    auto [it, fresh] = kinds.try_emplace(std::type_index(typeid(b)), 0u);
    if (fresh)
        it->second = BitIfA<RectTransform>(b, kRectTransform) | BitIfA<Image>(b, kImage) |
                     BitIfA<Text>(b, kText) | BitIfA<Mask>(b, kMask) | BitIfA<ModelView>(b, kModelView) |
                     BitIfA<ModelBatch>(b, kModelBatch) | BitIfA<Canvas>(b, kCanvas);
    return it->second;
}

// Text layout is the costly part of a frame and texts rarely change: each element keeps its
// last layout until one of its inputs does.
class LayoutCache {
  public:
    // The returned reference holds until Sweep drops the entry or the same text is laid out anew,
    // since an unordered_map does not move its elements when it grows.
    const TextLayoutResult& Get(const Text& text, const Rect& rect, const render::Font& font) {
        const scene::Id id = text.id();
        // The generation sits above the index, so ids that share an index but differ in generation
        // get separate entries: generation 1, index 5 gives 4294967301.
        Entry& e = entries_[(std::uint64_t{id.generation} << 32) | id.index];
        e.used = true;
        // A new Text field that changes the layout must be added both to this comparison and to
        // the copies below, or the old layout stays on screen. The outline is left out because
        // DrawText reads it from the text at every paint.
        if (!e.valid || e.text != text.text || e.color != text.color || e.fontSize != text.fontSize ||
            e.alignment != text.alignment || e.wrap != text.wrap || e.shrink != text.shrinkToFit ||
            e.minFontSize != text.minFontSize || e.lineSpacing != text.lineSpacing || e.min != rect.min ||
            e.max != rect.max || e.font != &font) {
            e.valid = true;
            e.text = text.text;
            e.color = text.color;
            e.fontSize = text.fontSize;
            e.alignment = text.alignment;
            e.wrap = text.wrap;
            e.shrink = text.shrinkToFit;
            e.minFontSize = text.minFontSize;
            e.lineSpacing = text.lineSpacing;
            e.min = rect.min;
            e.max = rect.max;
            e.font = &font;
            e.result = LayoutText(text, rect, font);
        }
        return e.result;
    }
    // Forgets the texts that were not drawn this frame (hidden or dead).
    void Sweep() {
        // The exchange reads the mark and clears it for the next frame in one step. This must
        // therefore run once per painted frame, after all drawing: a second run straight after
        // would find no marks and empty the cache.
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (!std::exchange(it->second.used, false)) {
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

  private:
    // `valid` starts false so that a new entry is laid out even when the text's fields happen to
    // equal these defaults.
    struct Entry {
        bool valid = false, used = false;
        std::string text;
        glm::vec4 color{0.0f};
        float fontSize = 0, minFontSize = 0, lineSpacing = 0;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool wrap = false, shrink = false;
        glm::vec2 min{0.0f}, max{0.0f};
        const render::Font* font = nullptr;
        TextLayoutResult result;
    };
    std::unordered_map<std::uint64_t, Entry> entries_;
};

// A static, because a Painter lives for one PaintCanvases call while the layouts must last from
// frame to frame.
LayoutCache& Layouts() {
    static LayoutCache cache;
    return cache;
}

class Painter {
  public:
    explicit Painter(render::UiRenderer& r) : r_(r) {}

    // Walks down with the parent's matrix and rectangle, so each element costs one matrix.
    void Node(scene::Object& o, const glm::mat4* parentMatrix, const Rect* parentRect,
              std::optional<Rect> clip) {
        // An inactive object ends the walk here, so its children are not visited.
        if (!o.activeInHierarchy()) return;
        const RectTransform* rt = nullptr;
        const Image* image = nullptr;
        const Text* text = nullptr;
        const Mask* mask = nullptr;
        const ModelView* model = nullptr;
        const ModelBatch* batch = nullptr;
        bool canvas = false;
        for (const auto& b : o.behaviours()) {
            const unsigned kind = KindOf(*b);
            if (!kind) continue;
            const scene::Behaviour* p = b.get();
            // The first behaviour of each kind wins. The static casts rely on KindOf having proved
            // the type with a dynamic cast.
            if (!rt && (kind & kRectTransform)) rt = static_cast<const RectTransform*>(p);
            if (!image && (kind & kImage)) image = static_cast<const Image*>(p);
            if (!text && (kind & kText)) text = static_cast<const Text*>(p);
            if (!mask && (kind & kMask)) mask = static_cast<const Mask*>(p);
            if (!model && (kind & kModelView)) model = static_cast<const ModelView*>(p);
            if (!batch && (kind & kModelBatch)) batch = static_cast<const ModelBatch*>(p);
            canvas = canvas || (kind & kCanvas);
        }
        // Without a rectangle there is nothing to place the children against, so the whole branch
        // is left out.
        if (!rt) return;
        // The top of the walk and a nested canvas work out their own placement; everything else
        // builds on its parent. `parentRect` is read only in the second case, and callers pass
        // both pointers or neither.
        const bool root = !parentMatrix || canvas;
        const glm::mat4 m = root ? rt->localToCanvas() : *parentMatrix * rt->LocalMatrixIn(*parentRect);
        // Not a root: no canvas on it (KindOf said so), none to look for.
        const Rect rect = root ? rt->rect() : rt->RectInParent(*parentRect);
        // The element paints itself before its mask is applied and before its children, so its own
        // mask does not cut it and the children draw over it.
        if (image && image->enabled()) DrawImage(*image, m, rect, clip);
        if (text && text->enabled()) DrawText(*text, m, rect, clip);
        const bool batching = batch && batch->enabled();
        // The open batches form a stack: a batch inside another collects its own models, and no
        // return lies between this push and the pop at the end, so the stack stays balanced.
        if (batching) batches_.emplace_back();
        if (model && model->enabled()) {
            // With no batch open, the model is sent at once and keeps its place in the drawing
            // order.
            if (batches_.empty()) {
                Models single;
                DrawModel(*model, m, rect, clip, single);
                Flush(single);
            } else {
                DrawModel(*model, m, rect, clip, batches_.back());
            }
        }
        if (mask && mask->enabled()) {
            Rect box{glm::vec2(m * glm::vec4(rect.min, 0, 1)), glm::vec2(m * glm::vec4(rect.max, 0, 1))};
            // A mirrored element swaps the two corners, so they are put back in order.
            box = {glm::min(box.min, box.max), glm::max(box.min, box.max)};
            // Nested masks intersect: an outer 0..100 and an inner 50..150 leave 50..100.
            if (clip) box = {glm::max(box.min, clip->min), glm::min(box.max, clip->max)};
            clip = box;
        }
        // The clip is passed by value, so a mask narrows its own children and leaves siblings
        // alone.
        for (scene::Transform* c : o.transform().children()) Node(c->object(), &m, &rect, clip);
        if (batching) {
            // Sent only after the children, so the batch's models come after every image and text
            // submitted below this object.
            Flush(batches_.back());
            batches_.pop_back();
        }
    }

  private:
    // Model triangles waiting for the end of their batch, by texture.
    using Models = std::vector<std::pair<render::TexturePtr, std::vector<render::UiVertex>>>;

    // One renderer call per texture, which is what makes batching worthwhile; clearing leaves the
    // list ready for reuse.
    void Flush(Models& models) {
        for (auto& [texture, triangles] : models) r_.AddModelTriangles(texture, triangles);
        models.clear();
    }

    // The rest pose, turned, is fitted into the rectangle and stands on its bottom edge; z is
    // flipped so that the side facing the viewer (the world's -Z) comes nearest.
    void DrawModel(const ModelView& view, const glm::mat4& m, const Rect& rect, std::optional<Rect> clip,
                   Models& out) {
        if (!view.model) return;
        const ModelView::Bounds& b = view.RestBounds();
        const glm::vec3 extent = b.max - b.min;
        // A flat or empty box would divide by zero in the scale below. Depth is not tested because
        // the fit uses only width and height.
        if (extent.x <= 0.0f || extent.y <= 0.0f || rect.size().x <= 0.0f || rect.size().y <= 0.0f) return;
        // The tighter axis decides. A 1 x 2 model in a 200 x 100 rectangle with fill 0.9 gets
        // min(200, 50) * 0.9 = 45 units per model unit, so it stands 90 high, and the foot is
        // raised by 100 * 0.1 * 0.5 = 5 to centre it.
        const float k = std::min(rect.size().x / extent.x, rect.size().y / extent.y) * view.fill;
        const glm::vec2 foot{rect.center().x, rect.min.y + rect.size().y * (1.0f - view.fill) * 0.5f};
        // A view scrolled wholly out of its mask costs nothing.
        if (clip) {
            const glm::vec2 p0(m * glm::vec4(rect.min, 0.0f, 1.0f)), p1(m * glm::vec4(rect.max, 0.0f, 1.0f));
            const glm::vec2 lo = glm::min(p0, p1), hi = glm::max(p0, p1);
            if (hi.x < clip->min.x || lo.x > clip->max.x || hi.y < clip->min.y || lo.y > clip->max.y) return;
        }
        // Read from right to left: the middle of the model's underside goes to the origin, is
        // scaled with z flipped, moves to the foot point, and then goes through the element's
        // matrix.
        const glm::mat4 fit = m * glm::translate(glm::mat4(1.0f), glm::vec3(foot, 0.0f)) *
                              glm::scale(glm::mat4(1.0f), glm::vec3(k, k, -k)) *
                              glm::translate(glm::mat4(1.0f), -glm::vec3((b.min.x + b.max.x) * 0.5f, b.min.y,
                                                                         (b.min.z + b.max.z) * 0.5f));
        const anim::Animator* animator = view.object().GetBehaviour<anim::Animator>();
        // Fills `parts_`, a member so that its storage is reused from one model to the next.
        render::PosePartMatrices(*view.model, animator ? &animator->pose() : nullptr,
                                 glm::mat4_cast(glm::quat(glm::radians(view.euler))), parts_);

        const render::Material* material = view.material.get();
        const render::TexturePtr texture = material ? material->texture : nullptr;
        // Without a texture the scale is zero, so every corner reads the same point of the white
        // sprite and only the colour shows.
        const glm::vec2 uvScale = texture ? material->uvScale : glm::vec2(0.0f);
        const glm::vec2 uvOffset = texture ? material->uvOffset : r_.whiteSprite().uv0;
        const glm::vec4 tint = view.tint * (material ? material->color : glm::vec4(1.0f));
        // Models sharing a texture append to the same list. The reference taken below stays good
        // because nothing else is inserted into `out` during this call.
        auto bucket = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == texture; });
        if (bucket == out.end()) bucket = out.insert(out.end(), {texture, {}});
        std::vector<render::UiVertex>& triangles = bucket->second;

        // A key light from the upper left in front, and enough fill that no face goes dark.
        const glm::vec3 towardLight = glm::normalize(glm::vec3(-0.45f, 0.8f, -0.6f));
        const auto& meshes = view.model->PartMeshes();
        for (std::size_t p = 0; p < meshes.size() && p < parts_.size(); ++p) {
            const glm::mat4 toCanvas = fit * parts_[p];
            // Normals are turned by the part's matrix without `fit`, so the panel's scale and the
            // z flip do not affect the lighting.
            const glm::mat3 turn(parts_[p]);
            const render::MeshData& mesh = meshes[p];
            // Steps by whole triangles; one or two leftover indices at the end are ignored.
            for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                const render::Vertex& first = mesh.vertices[mesh.indices[i]];
                // The whole triangle is shaded flat from its first vertex. The light runs from
                // 0.62 for a face turned away to 1.0 for one facing the light; a dot product of
                // 0.5 gives 0.81. Alpha is left unlit.
                const float light =
                    0.62f +
                    0.38f * std::max(0.0f, glm::dot(glm::normalize(turn * first.normal), towardLight));
                const glm::vec4 c =
                    glm::vec4(first.color[0], first.color[1], first.color[2], first.color[3]) / 255.0f * tint;
                Style style;
                style.color = glm::vec4(glm::vec3(c) * light, c.a);
                const Paint paint = PaintOf(style);
                std::array<Corner, 3> corners;
                bool inside = true;
                for (std::size_t n = 0; n < 3; ++n) {
                    const render::Vertex& v = mesh.vertices[mesh.indices[i + n]];
                    corners[n] = {glm::vec3(toCanvas * glm::vec4(v.position, 1.0f)),
                                  v.uv * uvScale + uvOffset};
                    inside = inside && (!clip || clip->Contains(glm::vec2(corners[n].p)));
                }
                // Only triangles across the mask's edge are cut (most are wholly in or out).
                if (inside) {
                    for (const Corner& corner : corners) triangles.push_back(Vertex(corner, paint));
                    continue;
                }
                // `clip` is set here, since `inside` can only turn false when there is one.
                const Polygon poly = ClipRect(Polygon(corners.begin(), corners.end()), *clip);
                // A fan around corner 0: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
                // Writing the test as t + 1 also covers a polygon cut down to nothing, where
                // size() - 1 would wrap around.
                for (std::size_t t = 1; t + 1 < poly.size(); ++t)
                    for (const Corner* corner : {&poly[0], &poly[t], &poly[t + 1]})
                        triangles.push_back(Vertex(*corner, paint));
            }
        }
    }

    // Local-space polygon -> canvas space -> clipped -> triangles.
    void Emit(Polygon poly, const glm::mat4& m, std::optional<Rect> localClip, std::optional<Rect> clip,
              const Style& s) {
        // The fill rectangle is in the element's own units, so it must cut before the matrix is
        // applied; the mask is in canvas units and cuts after.
        if (localClip) poly = ClipRect(poly, *localClip);
        bool inside = true;
        for (Corner& c : poly) {
            c.p = glm::vec3(m * glm::vec4(c.p, 1.0f));
            inside = inside && (!clip || clip->Contains(glm::vec2(c.p)));
        }
        // Cutting is for what crosses the mask's edge; most of a scroll view lies wholly inside.
        if (!inside && !poly.empty()) poly = ClipRect(poly, *clip);
        // Fewer than three corners enclose no area, so there is nothing to send.
        if (poly.size() < 3) return;
        const Paint paint = PaintOf(s);
        std::array<render::UiVertex, Polygon::kMaxCorners> corners;
        for (std::size_t i = 0; i < poly.size(); ++i) corners[i] = Vertex(poly[i], paint);
        r_.AddPolygon(corners.data(), poly.size());
    }

    static render::UiVertex Vertex(const Corner& c, const Paint& p) {
        render::UiVertex v{};
        v.position = c.p;
        v.uv = c.uv;
        std::copy(std::begin(p.color), std::end(p.color), v.color);
        std::copy(std::begin(p.outline), std::end(p.outline), v.outline);
        v.flags[0] = p.flag;
        return v;
    }

    // A rectangle whose uv0 maps to its top-left corner.
    static Polygon Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uv0, glm::vec2 uv1) {
        // Runs clockwise from the bottom-left with y up. The v values are crossed over because v
        // grows downwards in the atlas.
        return {{{min.x, min.y, 0}, {uv0.x, uv1.y}},
                {{min.x, max.y, 0}, {uv0.x, uv0.y}},
                {{max.x, max.y, 0}, {uv1.x, uv0.y}},
                {{max.x, min.y, 0}, {uv1.x, uv1.y}}};
    }

    // The first matching form is drawn: a partial radial fill, nine slices, bands around a
    // covering window, or else one quad.
    void DrawImage(const Image& image, const glm::mat4& m, Rect rect, std::optional<Rect> clip) {
        if (image.color.a <= 0.0f) return;
        const render::UiSprite* sprite = image.sprite.empty() ? nullptr : r_.FindSprite(image.sprite);
        // An empty or unknown sprite name falls back to the white sprite, which paints a plain
        // rectangle in the image's colour.
        if (!sprite) sprite = &r_.whiteSprite();
        Style style;
        style.color = image.color;
        const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
        // A fill amount below 1 applies to every image type, not only Filled.
        const bool filled = image.type == Image::Type::Filled || fill < 1.0f;
        if (filled && fill <= 0.0f) return;
        if (image.preserveAspect && sprite->size.x > 0.0f && sprite->size.y > 0.0f) {
            const float aspect = sprite->size.x / sprite->size.y;
            glm::vec2 size = rect.size();
            // Shrinks the longer side and keeps the centre: a square sprite in a 200 x 100
            // rectangle is drawn 100 x 100 in the middle.
            if (size.x / size.y > aspect)
                size.x = size.y * aspect;
            else
                size.y = size.x / aspect;
            const glm::vec2 c = rect.center();
            rect = {c - size * 0.5f, c + size * 0.5f};
        }
        if (filled && image.fillMethod == FillMethod::Radial360 && fill < 1.0f) {
            DrawRadial(*sprite, m, rect, fill, image.fillReversed, clip, style);
            return;
        }
        std::optional<Rect> fillClip;
        if (filled && fill < 1.0f) {
            // The fill cuts the picture rather than squeezing it. With x from 0 to 200 and a fill
            // of 0.25, the part kept is 0..50, or 150..200 when reversed.
            Rect f = rect;
            const int axis = image.fillMethod == FillMethod::Vertical ? 1 : 0;
            if (!image.fillReversed) {
                f.max[axis] = rect.min[axis] + rect.size()[axis] * fill;
            } else {
                f.min[axis] = rect.max[axis] - rect.size()[axis] * fill;
            }
            fillClip = f;
        }
        if (image.type == Image::Type::Sliced && sprite->border != glm::vec4(0.0f)) {
            DrawSliced(*sprite, image.sliceScale, m, rect, fillClip, clip, style);
            return;
        }
        // What lies under an opaque cover need not be painted. Partly filled images are left out
        // because DrawAround takes no fill rectangle, and the occluder is added only when a hole
        // was really cut.
        if (const Image* cover = image.coveredBy.Get(); cover && !filled)
            if (const std::optional<Rect> hole = Hidden(*cover);
                hole && DrawAround(*sprite, m, rect, *hole, clip, style)) {
                // The window hides the world there too.
                r_.AddOccluder(hole->min, hole->max);
                return;
            }
        Emit(Quad(rect.min, rect.max, sprite->uv0, sprite->uv1), m, fillClip, clip, style);
    }

    // Nine-slice borders in canvas units, shrunk together when the rectangle is smaller than both.
    static glm::vec4 SliceInsets(const render::UiSprite& s, float sliceScale, glm::vec2 size) {
        const glm::vec4 b = s.border * sliceScale;
        // The border is left, bottom, right, top. Two borders of 30 on a width of 40 are scaled by
        // 40 / 60 to 20 each, so they meet without overlapping; height is handled separately.
        const float kx = b.x + b.z > size.x ? size.x / (b.x + b.z) : 1.0f;
        const float ky = b.y + b.w > size.y ? size.y / (b.y + b.w) : 1.0f;
        return b * glm::vec4(kx, ky, kx, ky);
    }

    // Where `cover` hides everything under it, in canvas units: its opaque middle, while it is
    // drawn whole, untinted by alpha, unturned and outside any mask. None otherwise.
    std::optional<Rect> Hidden(const Image& cover) const {
        if (!cover.enabled() || !cover.object().activeInHierarchy() || cover.color.a < 1.0f ||
            cover.type == Image::Type::Filled || cover.fillAmount < 1.0f || cover.preserveAspect)
            return std::nullopt;
        // Unlike in DrawImage, an unknown name stays null here, so that cover is not counted as
        // hiding anything.
        const render::UiSprite* sprite =
            cover.sprite.empty() ? &r_.whiteSprite() : r_.FindSprite(cover.sprite);
        const auto* rt = cover.object().GetBehaviour<RectTransform>();
        if (!sprite || !sprite->opaqueMiddle || !rt) return std::nullopt;
        // Starts at the cover itself and climbs to the top; any enabled mask could cut the cover
        // and expose what lies under it.
        for (const scene::Transform* t = &cover.transform(); t; t = t->parent())
            if (const auto* mask = t->object().GetBehaviour<Mask>(); mask && mask->enabled())
                return std::nullopt;
        const glm::mat4 m = rt->localToCanvas();
        // These terms are zero unless the element is turned or skewed, and only then is its area
        // in canvas space an upright box.
        if (std::abs(m[0][1]) > 1e-5f || std::abs(m[1][0]) > 1e-5f) return std::nullopt;
        Rect r = rt->rect();
        // A sliced sprite hides only with its middle, so the borders are taken off at the size
        // they are drawn.
        if (cover.type == Image::Type::Sliced) {
            const glm::vec4 b = SliceInsets(*sprite, cover.sliceScale, r.size());
            r = {r.min + glm::vec2(b.x, b.y), r.max - glm::vec2(b.z, b.w)};
        }
        const glm::vec2 a(m * glm::vec4(r.min, 0.0f, 1.0f)), c(m * glm::vec4(r.max, 0.0f, 1.0f));
        const Rect hidden{glm::min(a, c), glm::max(a, c)};
        if (hidden.max.x <= hidden.min.x || hidden.max.y <= hidden.min.y) return std::nullopt;
        return hidden;
    }

    // A plain image drawn as the bands around `hole` (canvas units); false when nothing is cut.
    bool DrawAround(const render::UiSprite& s, const glm::mat4& m, const Rect& rect, const Rect& hole,
                    std::optional<Rect> clip, const Style& style) {
        if (std::abs(m[0][1]) > 1e-5f || std::abs(m[1][0]) > 1e-5f) return false;
        // The hole arrives in canvas units, but the bands are cut in the image's own units because
        // Emit applies `m` to them again.
        const glm::mat4 toLocal = glm::inverse(m);
        const glm::vec2 a(toLocal * glm::vec4(hole.min, 0.0f, 1.0f)),
            c(toLocal * glm::vec4(hole.max, 0.0f, 1.0f));
        const glm::vec2 lo = glm::clamp(glm::min(a, c), rect.min, rect.max);
        const glm::vec2 hi = glm::clamp(glm::max(a, c), rect.min, rect.max);
        // The hole misses the image; returning false makes DrawImage paint the whole quad.
        if (hi.x <= lo.x || hi.y <= lo.y) return false;
        auto uv = [&](glm::vec2 p) {
            const glm::vec2 t = (p - rect.min) / glm::max(rect.size(), glm::vec2(1e-6f));
            return glm::vec2(glm::mix(s.uv0.x, s.uv1.x, t.x), glm::mix(s.uv1.y, s.uv0.y, t.y));
        };
        // Below and above take the full width, left and right only the height of the hole, so no
        // two bands overlap and a translucent image is not blended twice. Where the hole touches
        // an edge, the band there is empty and is skipped.
        const Rect bands[4] = {{rect.min, {rect.max.x, lo.y}},
                               {{rect.min.x, hi.y}, rect.max},
                               {{rect.min.x, lo.y}, {lo.x, hi.y}},
                               {{hi.x, lo.y}, {rect.max.x, hi.y}}};
        for (const Rect& band : bands) {
            if (band.max.x <= band.min.x || band.max.y <= band.min.y) continue;
            const glm::vec2 p0 = uv(band.min), p1 = uv(band.max);
            Emit(Quad(band.min, band.max, {p0.x, p1.y}, {p1.x, p0.y}), m, std::nullopt, clip, style);
        }
        // Also true when the hole covers the whole image and no band was drawn.
        return true;
    }

    void DrawSliced(const render::UiSprite& s, float sliceScale, const glm::mat4& m, const Rect& rect,
                    std::optional<Rect> fillClip, std::optional<Rect> clip, const Style& style) {
        const glm::vec4 b = SliceInsets(s, sliceScale, rect.size());
        const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.max.x - b.z, rect.max.x};
        const float ys[4] = {rect.min.y, rect.min.y + b.y, rect.max.y - b.w, rect.max.y};
        const glm::vec2 uvSize = s.uv1 - s.uv0;
        // The uv cuts use the unscaled border, so a shrunken corner still shows its whole piece of
        // the sprite: a border of 16 on a width of 64 ends a quarter of the way across.
        const float us[4] = {s.uv0.x, s.uv0.x + uvSize.x * s.border.x / s.size.x,
                             s.uv1.x - uvSize.x * s.border.z / s.size.x, s.uv1.x};
        // v runs top-down in the atlas: the bottom row of the rectangle reads near uv1.y.
        const float vs[4] = {s.uv1.y, s.uv1.y - uvSize.y * s.border.y / s.size.y,
                             s.uv0.y + uvSize.y * s.border.w / s.size.y, s.uv0.y};
        for (int iy = 0; iy < 3; ++iy)
            for (int ix = 0; ix < 3; ++ix) {
                // Absent borders, or borders that take up the whole rectangle, leave empty rows or
                // columns, which are skipped.
                if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
                Emit(Quad({xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, {us[ix], vs[iy + 1]},
                          {us[ix + 1], vs[iy]}),
                     m, fillClip, clip, style);
            }
    }

    void DrawRadial(const render::UiSprite& s, const glm::mat4& m, const Rect& rect, float fill,
                    bool reversed, std::optional<Rect> clip, const Style& style) {
        // A fan from the centre, from twelve o'clock, clockwise unless reversed. Between two
        // successive angles (the ends and the rectangle's corners) the edge is straight.
        const glm::vec2 c = rect.center();
        const glm::vec2 half = rect.size() * 0.5f;
        auto boundary = [&](float angle) {
            // Sine for x and cosine for y put angle 0 at the top and make growing angles run
            // clockwise. The nearer of the two edge distances is where the ray leaves the
            // rectangle; 1e30 stands in for an edge the ray runs parallel to.
            const glm::vec2 dir(std::sin(angle), std::cos(angle));
            const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
            const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
            return c + dir * std::min(tx, ty);
        };
        auto uvAt = [&](glm::vec2 p) {
            const glm::vec2 t = (p - rect.min) / rect.size();
            return glm::vec2(glm::mix(s.uv0.x, s.uv1.x, t.x), glm::mix(s.uv1.y, s.uv0.y, t.y));
        };
        const float sweep = fill * 2.0f * 3.14159265f;
        // Room for the start at 0, up to four corners and the end of the sweep.
        std::array<float, 6> angles{};
        std::size_t count = 1;
        const float cornerAngles[4] = {std::atan2(half.x, half.y), 3.14159265f - std::atan2(half.x, half.y),
                                       3.14159265f + std::atan2(half.x, half.y),
                                       2.0f * 3.14159265f - std::atan2(half.x, half.y)};
        // The corner angles are in ascending order, so the list stays sorted. For a square with
        // fill 0.25 the sweep is 90 degrees and only the 45 degree corner is passed, giving two
        // triangles: 0 to 45 and 45 to 90.
        for (float a : cornerAngles)
            if (a < sweep) angles[count++] = a;
        angles[count++] = sweep;
        for (std::size_t i = 0; i + 1 < count; ++i) {
            float a0 = angles[i], a1 = angles[i + 1];
            if (reversed) {
                a0 = -a0;
                a1 = -a1;
            }
            const glm::vec2 p0 = boundary(a0), p1 = boundary(a1);
            Polygon tri{{{c, 0}, uvAt(c)}, {{p0, 0}, uvAt(p0)}, {{p1, 0}, uvAt(p1)}};
            // Mirroring the angles reverses the winding, and the swap restores it.
            if (reversed) std::swap(tri[1], tri[2]);
            Emit(tri, m, std::nullopt, clip, style);
        }
    }

    void DrawText(const Text& text, const glm::mat4& m, const Rect& rect, std::optional<Rect> clip) {
        if (text.text.empty() || text.color.a <= 0.0f) return;
        const TextLayoutResult& layout = Layouts().Get(text, rect, r_.font());
        Style style;
        style.font = true;
        style.outline = text.outlineColor;
        // The outline's alpha only switches it on or off here; PaintOf sends the width in its
        // place.
        style.outlineWidth = text.outlineColor.a > 0.0f ? text.outlineWidth : 0.0f;
        for (const PlacedGlyph& g : layout.glyphs) {
            style.color = g.color;
            style.color.a *= text.color.a;
            Emit(Quad(g.min, g.max, g.uv0, g.uv1), m, std::nullopt, clip, style);
        }
    }

    render::UiRenderer& r_;
    std::vector<Models> batches_;
    std::vector<glm::mat4> parts_;
};

// A nested canvas is reached by the walk of the canvas above it, so listing it as well would paint
// it twice.
bool IsRootCanvas(const Canvas& c) {
    const scene::Object* p = c.object().parent();
    return !p || !p->GetBehaviourInParent<Canvas>();
}

}  // namespace

void PaintCanvases(scene::World& world, render::UiRenderer& renderer, glm::ivec2 screenPixels) {
    // Comes first because every canvas size and scale below is worked out from it.
    Canvas::SetScreenSize(glm::vec2(screenPixels));
    static std::vector<Canvas*> canvases;  // kept: no allocation per frame
    canvases.clear();
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->enabled() && IsRootCanvas(*c)) canvases.push_back(c);
    // World canvases go first so that screen canvases draw over them; within a mode, equal orders
    // keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->mode != b->mode) return a->mode == Canvas::Mode::World;
        return a->sortOrder < b->sortOrder;
    });
    renderer.Begin(screenPixels.x, screenPixels.y);
    Painter painter(renderer);
    const render::Camera* camera = world.FindObjectOfType<render::Camera>();
    // The height is raised to at least 1 so that an empty window does not divide by zero.
    const float aspect = static_cast<float>(screenPixels.x) / static_cast<float>(std::max(1, screenPixels.y));
    for (Canvas* c : canvases) {
        if (c->mode == Canvas::Mode::World) {
            if (!camera) continue;
            renderer.SetView(camera->Projection(aspect) * camera->View(), true);
        } else {
            const glm::vec2 size = c->size();
            // One unit of the view is one canvas unit, with the origin at the bottom-left; the
            // deep z range leaves room for models that stand out of the panel.
            renderer.SetView(glm::ortho(0.0f, size.x, 0.0f, size.y, -1000.0f, 1000.0f), false);
        }
        painter.Node(c->object(), nullptr, nullptr, std::nullopt);
    }
    renderer.End();
    // Must wait until every canvas is painted, or texts of the later ones would lose their layouts
    // each frame.
    Layouts().Sweep();
}

}  // namespace engine::ui
