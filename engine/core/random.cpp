/*
 * Draws numbers from one generator shared by all callers, so the seed and the order of calls
 * decide the results.
 */
#include "engine/core/random.h"

namespace engine::core {

namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(12345);
    return generator;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // For 3 and 7 the span is 4; a draw of 10 leaves 2 and returns 5.
    return minInclusive + static_cast<int>(Generator()() % span);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // The top 53 bits divided by 2^53 - 1 give 0 to 1, with both ends possible.
    return static_cast<float>(static_cast<double>(Generator()() >> 11) * (1.0 / 9007199254740991.0));
}

std::mt19937_64& Random::Engine() {
    return Generator();
}

}  // namespace engine::core
