#pragma once
#include <cstdint>
#include <random>

namespace engine::core {

// The game's one source of randomness, seeded once (--seed) so headless runs repeat exactly.
class Random {
  public:
    static void Seed(std::uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float Range(float min, float max);
    // Float in [0, 1].
    static float Value();
    static std::mt19937_64& Engine();
};

}  // namespace engine::core
