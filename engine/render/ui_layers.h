#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine::render {

// What the interface adds, shape by shape: the rectangle it covers on screen, its vertices
// and whether it is text (drawn by the text program) or a sprite.
struct UiItem {
    glm::vec2 min{0.0f}, max{0.0f};
    std::uint32_t first = 0, count = 0;
    bool text = false;
};

// Puts the items of one flat screen in as few runs of one kind as their overlaps allow. An item
// is drawn before an earlier one only where the two cover no pixel in common, so every pixel
// blends its shapes in the order they were added, while a screen of buttons and their labels
// takes two draws instead of two per button. Layers alternate: even ones hold sprites, odd
// ones text; each item goes into the lowest layer of its kind above every earlier item of the
// other kind it overlaps, and not below any earlier one of its own kind it overlaps.
class UiLayers {
  public:
    // Fills `order` with the items' indices in drawing order and `runs` with where each layer
    // starts in it and how many it holds (empty layers are left out).
    struct Run {
        std::uint32_t first = 0, count = 0;
        bool text = false;
    };
    // The order depends on nothing but which items overlap which, and their kinds: it is
    // worked out again only when that differs from the items of the last call (an element
    // added, removed, shown, hidden, moved onto or off another), and copied from the last
    // call otherwise. A screen that holds still, or only moves what overlaps nothing new,
    // costs a comparison of its items.
    void Order(std::span<const UiItem> items, std::vector<std::uint32_t>& order, std::vector<Run>& runs);

  private:
    // Whether `items` overlap one another exactly as last_ did, kind for kind.
    bool SameOverlaps(std::span<const UiItem> items);
    void Sort(std::span<const UiItem> items);

    std::vector<std::vector<std::uint32_t>> members_;  // per layer, in the order added
    std::vector<UiItem> last_;
    std::vector<std::uint32_t> order_;
    std::vector<Run> runs_;
    bool known_ = false;
    std::vector<std::uint32_t> moved_;
};

}  // namespace engine::render
