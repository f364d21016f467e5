#pragma once
#include <cstdint>
#include <vector>

namespace engine::scene {

// Identifies a live object or behaviour. A slot's generation moves on when its owner dies,
// so an old id never finds the owner's successor in the same slot.
struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names anything
    bool valid() const { return generation != 0; }
    friend bool operator==(Id a, Id b) = default;
};

// Slot table behind every handle. Process-wide; lookups are one bounds check and one compare.
class Registry {
  public:
    static Registry& Get();

    Id Add(void* owner);
    void Remove(Id id);
    void* Lookup(Id id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.owner : nullptr;
    }

  private:
    struct Slot {
        void* owner = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine::scene
