#pragma once
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/scene/handle.h"
#include "engine/ui/pointer_handler.h"

namespace engine::scene {
class World;
}

namespace engine::ui {

class Canvas;

// What a pointer hits: the topmost element that takes input, and its canvas.
struct RaycastHit {
    scene::Object* object = nullptr;
    Canvas* canvas = nullptr;
    glm::vec2 canvasPoint{0.0f};
};

// Topmost screen-canvas element under a screen point: images and texts that take input,
// and pressable buttons within their grown hit area. Masks cut off what lies outside them.
RaycastHit Raycast(scene::World& world, glm::vec2 screenPixels);

// Routes pointers to interface elements. Each finger is tracked on its own, so one finger
// can hold a button while another drags a list. A press followed by a release over the
// same element is a click; a drag past the threshold goes to the nearest scroll view or
// slider and cancels the click.
class EventSystem {
  public:
    explicit EventSystem(scene::World& world) : world_(world) {}

    // phase: 0 down, 1 move, 2 up, as the shell reports them. Screen pixels, origin top-left.
    void OnPointer(int id, glm::vec2 screenPixels, int phase);
    // True while the pointer went down on an interface element (the game should ignore it).
    bool IsPointerOverUi(int id) const;
    // Forgets every pointer (a scene load), sending the releases they are owed.
    void CancelAll();

    // Canvas units a pointer must move before it drags.
    static constexpr float kDragThreshold = 12.0f;

  private:
    struct Track {
        scene::ObjectHandle press;  // got the down event
        scene::ObjectHandle drag;   // would get drags
        Canvas* canvas = nullptr;
        scene::Handle<scene::Behaviour> canvasHandle;
        glm::vec2 start{0.0f};
        glm::vec2 last{0.0f};
        bool dragging = false;
        bool clickable = true;
    };
    PointerEvent Event(int id, const Track& t, glm::vec2 screen) const;

    scene::World& world_;
    std::unordered_map<int, Track> tracks_;
};

}  // namespace engine::ui
