#include "engine/render/ui_layers.h"

namespace engine::render {

namespace {
// Shared edges are not overlaps: a pixel on an edge belongs to one side only.
bool Overlap(const UiItem& a, const UiItem& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
}  // namespace

void UiLayers::Order(std::span<const UiItem> items, std::vector<std::uint32_t>& order,
                     std::vector<Run>& runs) {
    if (!known_ || !SameOverlaps(items)) {
        Sort(items);
        last_.assign(items.begin(), items.end());
        known_ = true;
    }
    order = order_;
    runs = runs_;
}

bool UiLayers::SameOverlaps(std::span<const UiItem> items) {
    if (items.size() != last_.size()) return false;
    moved_.clear();
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        const UiItem &now = items[i], &was = last_[i];
        if (now.text != was.text) return false;
        if (now.min != was.min || now.max != was.max) moved_.push_back(i);
    }
    // Each moved item is checked against every other: past a few, sorting afresh costs less.
    constexpr std::size_t kMostMoved = 16;
    if (moved_.size() > kMostMoved) return false;
    for (std::uint32_t i : moved_)
        for (std::uint32_t j = 0; j < items.size(); ++j)
            if (j != i && Overlap(items[i], items[j]) != Overlap(last_[i], last_[j])) return false;
    // The same overlaps: the order stands, and the moved items are remembered where they are now.
    for (std::uint32_t i : moved_) last_[i] = items[i];
    return true;
}

void UiLayers::Sort(std::span<const UiItem> items) {
    std::vector<std::uint32_t>& order = order_;
    std::vector<Run>& runs = runs_;
    order.clear();
    runs.clear();
    for (auto& m : members_) m.clear();
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        const UiItem& item = items[i];
        const std::uint32_t kind = item.text ? 1 : 0;
        // The highest layer holding an earlier item this one overlaps sets the floor; searched
        // from the top, so most items stop after a look at the layer or two above them.
        std::uint32_t floor = kind;
        for (std::size_t l = members_.size(); l-- > 0;) {
            if (l + 1 <= floor) break;
            bool hit = false;
            for (std::uint32_t j : members_[l])
                if (Overlap(item, items[j])) {
                    hit = true;
                    break;
                }
            if (!hit) continue;
            const std::uint32_t above = static_cast<std::uint32_t>(l) + ((l & 1u) == kind ? 0u : 1u);
            if (above > floor) floor = above;
            break;
        }
        if ((floor & 1u) != kind) ++floor;
        if (members_.size() <= floor) members_.resize(floor + 1);
        members_[floor].push_back(i);
    }
    for (std::uint32_t l = 0; l < members_.size(); ++l) {
        if (members_[l].empty()) continue;
        runs.push_back({static_cast<std::uint32_t>(order.size()),
                        static_cast<std::uint32_t>(members_[l].size()), (l & 1u) == 1u});
        order.insert(order.end(), members_[l].begin(), members_[l].end());
    }
}

}  // namespace engine::render
