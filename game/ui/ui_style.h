#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::scene {
class Object;
}
namespace engine::ui {
class RectTransform;
}

namespace game::ui {

// The game's visual language: a bright, chunky palette on cream panels, rounded block-like
// buttons with a shaded base, and white lettering with a dark outline that stays readable
// over any sky. Every screen is assembled from these pieces so that they all look alike.
struct UiStyle {
    // Palette.
    static constexpr glm::vec4 kInk{0.137f, 0.176f, 0.275f, 1.0f};     // outlines, body text
    static constexpr glm::vec4 kPaper{1.0f, 0.969f, 0.902f, 1.0f};     // panel faces
    static constexpr glm::vec4 kHeader{0.239f, 0.557f, 0.953f, 1.0f};  // title ribbons
    static constexpr glm::vec4 kGreen{0.357f, 0.780f, 0.231f, 1.0f};   // main action
    static constexpr glm::vec4 kOrange{1.0f, 0.624f, 0.110f, 1.0f};    // second action
    static constexpr glm::vec4 kRed{0.910f, 0.290f, 0.290f, 1.0f};     // decline, close
    static constexpr glm::vec4 kBlue{0.247f, 0.651f, 0.961f, 1.0f};    // neutral buttons
    static constexpr glm::vec4 kGold{1.0f, 0.824f, 0.247f, 1.0f};      // money figures
    static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kBackdrop{0.035f, 0.055f, 0.11f, 1.0f};  // dims the game behind popups
    // HUD counters over the sky; opaque enough that white and light text on it read at 4.5:1
    // over the brightest sky.
    static constexpr glm::vec4 kHudPill{0.078f, 0.106f, 0.184f, 0.82f};

    // Type scale, in canvas units (reference 1920x1080). Nothing on screen goes below kSmall.
    static constexpr float kTitle = 64.0f;
    static constexpr float kHeading = 52.0f;
    static constexpr float kBody = 42.0f;
    static constexpr float kButton = 52.0f;
    static constexpr float kHud = 44.0f;
    static constexpr float kSmall = 30.0f;
    static constexpr float kOutline = 3.5f;

    // Sizes.
    static constexpr float kMargin = 40.0f;  // from the screen's edges
    // The ad banner stays up in the top-right corner for the whole run (75 units high), so
    // the right-hand column of every screen starts below it.
    static constexpr float kBelowBanner = -118.0f;
    static constexpr glm::vec2 kButtonSize{340.0f, 128.0f};
    static constexpr float kIconButton = 112.0f;
    // Room a window keeps from the screen's edges when it must shrink to fit.
    static constexpr float kWindowMargin = 24.0f;

    // An interface node under `parent` (anchored at its centre).
    static engine::scene::Object* Node(engine::scene::Object* parent, const std::string& name);
    static engine::ui::RectTransform& Rect(engine::scene::Object* o);
    static engine::ui::Image* AddImage(engine::scene::Object* o, const std::string& sprite, glm::vec4 color,
                                       engine::ui::Image::Type type = engine::ui::Image::Type::Simple);
    // Lettering: white with the ink outline unless `color` says otherwise.
    static engine::ui::Text* AddText(engine::scene::Object* o, const std::string& text, float size,
                                     glm::vec4 color = kWhite, bool outlined = true);
    // A rounded button of `color` with a caption; press feedback included. The object's name
    // is the operation it calls (the driver taps by it).
    static engine::scene::Object* Button(engine::scene::Object* parent, const std::string& name,
                                         const std::string& caption, glm::vec4 color,
                                         glm::vec2 size = kButtonSize);
    // A round icon button (pause, close).
    static engine::scene::Object* IconButton(engine::scene::Object* parent, const std::string& name,
                                             const std::string& icon, glm::vec4 color,
                                             float size = kIconButton);
    // A cream window with a coloured title ribbon; returns the window.
    static engine::scene::Object* Window(engine::scene::Object* parent, const std::string& name,
                                         glm::vec2 size);
    // A dark translucent pill for HUD counters.
    static engine::scene::Object* Pill(engine::scene::Object* parent, const std::string& name,
                                       glm::vec2 size);
    // A counter whose figures keep the markup's plain colours ("green" is dark): the paper's face,
    // on which those and the ink read at 4.5:1 whatever the sky does behind.
    static engine::scene::Object* LightPill(engine::scene::Object* parent, const std::string& name,
                                            glm::vec2 size);
};

}  // namespace game::ui
