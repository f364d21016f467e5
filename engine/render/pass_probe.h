#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::render {

// The passes of a frame, as a bench counts the pixels each one shades.
enum class RenderPass : std::uint8_t { Sky, Course, Characters, Transparent, Interface };
inline constexpr std::size_t kRenderPasses = 5;
inline constexpr std::array<std::string_view, kRenderPasses> kRenderPassNames = {
    "sky", "course", "characters", "transparent", "interface"};

// Told by the renderer where each pass of a frame begins and where the frame ends. The game
// runs without one; a bench's OverdrawProbe counts what each pass draws.
class PassProbe {
  public:
    virtual ~PassProbe() = default;
    virtual void BeginFrame(int width, int height) = 0;
    // A pass may begin more than once a frame: its pieces add up.
    virtual void Begin(RenderPass pass) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace engine::render
