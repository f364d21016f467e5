#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/pass_probe.h"
#include "engine/render/shader.h"

namespace engine::render {

// Counts, per pass, the fragments a frame writes into each pixel of the screen: the stencil
// buffer goes up by one for every fragment that passes the depth test, and is read back at
// the end of each pass. Where the driver offers its own count of fragment shader runs
// (pipeline statistics), that is kept beside it: a software rasteriser runs the shader on
// whole blocks of pixels, the hidden ones of a block too.
// NOTE: a bench instrument for desktop GL (stencil read-back and the statistics query are not
// in ES 3.0); it needs a framebuffer with a stencil buffer, which nothing else uses.
class OverdrawProbe : public PassProbe {
  public:
    OverdrawProbe() = default;
    ~OverdrawProbe() override;
    OverdrawProbe(const OverdrawProbe&) = delete;
    OverdrawProbe& operator=(const OverdrawProbe&) = delete;

    // Empty, or why the current context and framebuffer cannot be counted.
    std::string Start(GlApi api);
    // The frames that follow count under this name (a scene, a popup over it).
    void SetGroup(std::string group) { group_ = std::move(group); }

    void BeginFrame(int width, int height) override;
    void Begin(RenderPass pass) override;
    void EndFrame() override;

    struct PassFigures {
        double fragmentsPerPixel = 0;    // mean over the screen
        double shareAbove2 = 0;          // of the pixels, those written more than twice
        double shareDrawn = 0;           // of the pixels, those written at all
        double invocationsPerPixel = 0;  // the driver's count of shader runs; -1: not offered
    };
    struct Figures {
        int frames = 0;
        std::array<PassFigures, kRenderPasses> passes{};
        PassFigures total;  // every pass together
    };
    // Per group, in the order first met: means over its frames.
    std::vector<std::pair<std::string, Figures>> Results() const;
    // One line per group and pass.
    std::vector<std::string> Report() const;
    // The counts of the last frame, per pixel from the bottom row up.
    const std::vector<std::uint16_t>& LastFrame(RenderPass pass) const {
        return counts_[static_cast<std::size_t>(pass)];
    }

  private:
    void Flush();
    std::vector<std::pair<std::string, Figures>> sums_;  // summed over the frames
    std::string group_;
    int width_ = 0, height_ = 0;
    int current_ = -1;  // the pass being counted; -1 outside a frame
    std::vector<std::uint8_t> read_;
    std::array<std::vector<std::uint16_t>, kRenderPasses> counts_;  // per pass and pixel
    std::array<std::uint64_t, kRenderPasses> invocations_{};
    std::array<GLuint, kRenderPasses * 4> queries_{};  // a few pieces per pass and frame
    std::size_t queriesUsed_ = 0;
    std::array<int, kRenderPasses * 4> queryPass_{};
    bool statistics_ = false;
    bool started_ = false;
};

}  // namespace engine::render
