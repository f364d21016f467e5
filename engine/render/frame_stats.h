#pragma once
#include <cstdint>

namespace engine::render {

// What the last frame cost the renderer.
struct FrameStats {
    std::uint32_t drawCalls = 0;
    std::uint64_t triangles = 0;
};

}  // namespace engine::render
