#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace engine::ui {

class Canvas;

// An axis-aligned rectangle in the parent's rectangle, in canvas units with y up.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Layout of an interface element inside its parent's rectangle. The anchors pick a point or
// a box of the parent (0..1 on each axis); the element's pivot sits at the anchors' reference
// point plus the anchored position, which is the x and y of the object's local position, so
// position and scale tweens on the object move interface elements as they move anything.
// The object's local rotation and scale turn and scale the element about its pivot.
class RectTransform : public scene::Behaviour {
  public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    // Size beyond the anchor box: the whole size for point anchors.
    glm::vec2 sizeDelta{100.0f};
    // A window that must stay whole inside its parent (a popup on a screen made small by the
    // interface scale): with `fitMargin` of room kept on every side, a wider one first narrows
    // when `narrowToFit` (its contents stretch and scroll), and whatever is still too large is
    // drawn smaller about its pivot. Both leave the element as authored when it fits.
    bool fitParent = false;
    bool narrowToFit = false;
    float fitMargin = 0.0f;

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 p);

    // Convenience setters for authoring.
    RectTransform& Anchor(glm::vec2 min, glm::vec2 max);
    RectTransform& Anchor(glm::vec2 point) { return Anchor(point, point); }
    // Fills the parent, inset by `inset` on every side.
    RectTransform& Stretch(float inset = 0.0f);
    RectTransform& Size(glm::vec2 size) {
        sizeDelta = size;
        return *this;
    }
    RectTransform& Pivot(glm::vec2 p) {
        pivot = p;
        return *this;
    }
    RectTransform& At(glm::vec2 anchoredPos) {
        SetAnchoredPosition(anchoredPos);
        return *this;
    }

    // The rectangle in the element's own space (origin at the pivot).
    Rect rect() const;
    // From the element's space to canvas space (screen canvases: canvas units from the
    // bottom-left; world canvases: the 3D world).
    glm::mat4 localToCanvas() const;
    glm::vec3 LocalToCanvasPoint(glm::vec3 local) const {
        return glm::vec3(localToCanvas() * glm::vec4(local, 1.0f));
    }
    glm::vec3 CanvasToLocalPoint(glm::vec3 canvas) const;
    // The four corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The pivot in canvas space.
    glm::vec3 canvasPosition() const { return LocalToCanvasPoint(glm::vec3(0.0f)); }
    // Moves the element so that its pivot lands on a canvas-space point.
    void SetCanvasPosition(glm::vec3 canvasPoint);

    // The nearest canvas at or above this element; null outside any canvas.
    Canvas* canvas() const;
    // The rectangle of the parent element (the canvas's rectangle for its direct children).
    Rect parentRect() const;
    // Where the pivot sits in the parent's space when the anchored position is zero.
    glm::vec2 anchorReference() const;

    // The same layout given the parent's rectangle (null at a root), for walks down the tree
    // that already know it: the element's rectangle, and its matrix into the parent's space.
    Rect RectIn(const Rect* parent) const;
    // RectIn for an element the caller knows holds no canvas, which it need not look for.
    Rect RectInParent(const Rect& parent) const;
    glm::mat4 LocalMatrixIn(const Rect& parent) const;
    // The factor `fitParent` shrinks the element by in a parent of this rectangle (1: none).
    float FitScaleIn(const Rect& parent) const;

  private:
    RectTransform* parentRectTransform() const;
};

}  // namespace engine::ui
