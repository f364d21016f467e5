#pragma once
#include <cstdint>

namespace engine::physics {

// A set of layers, one bit per layer (0..31). Objects carry their layer in Object::layer().
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

// Layers the engine gives a meaning to; the others are free for the game.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;

constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u;
}

// Whether queries see trigger volumes.
enum class QueryTriggers { Ignore, Collide };

}  // namespace engine::physics
