#pragma once
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

namespace engine::ui {

// The root of an interface tree. A screen canvas lays its children out in canvas units: the
// screen is scaled so that the reference resolution always fits inside it (the longer axis of
// the screen gets the extra room), with the origin at the bottom-left and y up. A world canvas
// is a flat panel placed in the 3D scene by its object's transform (floating texts).
class Canvas : public scene::Behaviour {
  public:
    enum class Mode { Screen, World };

    Mode mode = Mode::Screen;
    // Higher orders draw later and take pointer input first.
    int sortOrder = 0;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    // The least room, in canvas units, this canvas's layout needs whatever the interface scale:
    // a large scale on a short screen is held back to it (0: no limit on that axis).
    glm::vec2 minSize{0.0f};
    // NOTE: the short side of the smallest phone we target (a 6.1" 19.5:9 phone held in
    // landscape). Hit areas are grown so that no button is smaller than kMinHitMm on it.
    float screenShortSideMm = 68.0f;
    static constexpr float kMinHitMm = 9.0f;

    // Drawable size in pixels, shared by every screen canvas; set by the shell every frame.
    static void SetScreenSize(glm::vec2 pixels);
    static glm::vec2 ScreenSize();
    // The player's interface scale, shared by every screen canvas (1 = as designed). A larger
    // scale gives fewer canvas units across the screen, so anchored layouts re-flow into the
    // room left rather than grow off it; kept within kMinInterfaceScale..kMaxInterfaceScale.
    static constexpr float kMinInterfaceScale = 0.5f;
    static constexpr float kMaxInterfaceScale = 2.0f;
    static void SetInterfaceScale(float scale);
    static float InterfaceScale();

    // Pixels per canvas unit on the current screen.
    float scaleFactor() const;
    // The interface scale this canvas is drawn at: the player's, or less where minSize holds it.
    float interfaceScale() const;
    // Canvas units of the whole screen (screen canvases) or the panel's size (world canvases).
    glm::vec2 size() const;
    // The smallest hit area, in canvas units, that is still about 9 mm on a phone.
    float minHitSize() const;

    glm::vec2 ScreenToCanvas(glm::vec2 screenPixels) const;  // screen: origin top-left, y down
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const;

    void Awake() override;
};

}  // namespace engine::ui
