/*
 * Hands out ids for owner pointers from a slot table, reusing the most recently freed slot first;
 * it stores the pointers but never deletes what they point to.
 */
#include "engine/scene/registry.h"

namespace engine::scene {

Registry& Registry::Get() {
    static Registry registry;
    return registry;
}

Id Registry::Add(void* owner) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].owner = owner;
    return Id{index, slots_[index].generation};
}

void Registry::Remove(Id id) {
    // A stale id stops here, so removing twice cannot put the same index on the free list twice.
    if (Lookup(id) == nullptr) return;
    Slot& s = slots_[id.index];
    s.owner = nullptr;
    // The new generation makes ids already handed out fail Lookup; on wrap-around 0 is skipped
    // because it marks an invalid id.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.index);
}

}  // namespace engine::scene
