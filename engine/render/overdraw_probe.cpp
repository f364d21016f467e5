/*
 * Measures how often a frame writes each screen pixel, using the stencil buffer as a counter.
 * Start checks that the context can do this, BeginFrame turns the counting state on, and each
 * Begin closes the piece before it through Flush, which adds the stencil values to that pass's
 * counts and zeroes the buffer for the next piece. EndFrame closes the last piece and folds the
 * counts into running sums for the current group. Results and Report turn those sums into means.
 * Calls made before a successful Start, or outside BeginFrame and EndFrame, do nothing.
 */
#include "engine/render/overdraw_probe.h"

#include <algorithm>
#include <cstdio>

namespace engine::render {

namespace {
// Desktop GL only, so not in the ES 3.0 header.
constexpr GLenum kStencilIndex = 0x1901;
constexpr GLenum kFragmentShaderInvocations = 0x82F4;  // ARB_pipeline_statistics_query
}  // namespace

OverdrawProbe::~OverdrawProbe() {
    if (started_ && statistics_ && gl::Loaded())
        gl::DeleteQueries(static_cast<GLsizei>(queries_.size()), queries_.data());
}

std::string OverdrawProbe::Start(GlApi api) {
    if (api != GlApi::DesktopCore33) return "counting fragments needs a desktop GL context";
    // A framebuffer without a stencil buffer reads back zeros whatever was cleared.
    gl::StencilMask(0xFF);
    // The test value is 1 and not 0, because a read-back of 0 is also what a missing stencil
    // buffer gives.
    gl::ClearStencil(1);
    gl::Clear(GL_STENCIL_BUFFER_BIT);
    gl::ClearStencil(0);
    std::uint8_t probe = 0;
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, 1, 1, kStencilIndex, GL_UNSIGNED_BYTE, &probe);
    // Discards whatever error the read-back raised, so that the check after BeginQuery sees only
    // the query's own error.
    gl::GetError();
    if (probe != 1) return "counting fragments needs a stencil buffer";
    gl::GenQueries(static_cast<GLsizei>(queries_.size()), queries_.data());
    gl::BeginQuery(kFragmentShaderInvocations, queries_[0]);
    // A driver that does not know this query target raises an error here. The probe still starts
    // then, with stencil counts alone.
    statistics_ = gl::GetError() == GL_NO_ERROR;
    if (statistics_) gl::EndQuery(kFragmentShaderInvocations);
    gl::GetError();
    started_ = true;
    return {};
}

void OverdrawProbe::BeginFrame(int width, int height) {
    if (!started_) return;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    width_ = width;
    height_ = height;
    for (auto& c : counts_) c.assign(pixels, 0);
    invocations_ = {};
    queriesUsed_ = 0;
    // Every fragment that passes the depth test adds one; the game's own passes never touch
    // the stencil state.
    gl::Enable(GL_STENCIL_TEST);
    gl::StencilFunc(GL_ALWAYS, 0, 0xFF);
    // Fragments that fail the depth test keep the old value. GL_INCR stops at the buffer's
    // maximum, so an eight-bit stencil counts at most 255 per pixel in one piece.
    gl::StencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    gl::StencilMask(0xFF);
    gl::ClearStencil(0);
    gl::Clear(GL_STENCIL_BUFFER_BIT);
    current_ = -1;
}

// Ends the piece being counted, if there is one. Its clear relies on the clear value of 0 and the
// full stencil mask set in BeginFrame.
void OverdrawProbe::Flush() {
    if (current_ < 0) return;
    if (statistics_ && queriesUsed_ > 0) gl::EndQuery(kFragmentShaderInvocations);
    read_.resize(counts_[0].size());
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width_, height_, kStencilIndex, GL_UNSIGNED_BYTE, read_.data());
    std::vector<std::uint16_t>& into = counts_[static_cast<std::size_t>(current_)];
    // Adds and does not assign, since a pass may come in several pieces: 2 writes in the first and
    // 1 in the second give 3.
    for (std::size_t i = 0; i < read_.size(); ++i) into[i] = static_cast<std::uint16_t>(into[i] + read_[i]);
    gl::Clear(GL_STENCIL_BUFFER_BIT);
    current_ = -1;
}

void OverdrawProbe::Begin(RenderPass pass) {
    if (!started_ || width_ <= 0) return;
    Flush();
    current_ = static_cast<int>(pass);
    // Each piece takes a query of its own, and queryPass_ remembers which pass to credit when the
    // results are read in EndFrame.
    if (statistics_ && queriesUsed_ < queries_.size()) {
        queryPass_[queriesUsed_] = current_;
        gl::BeginQuery(kFragmentShaderInvocations, queries_[queriesUsed_++]);
    }
}

void OverdrawProbe::EndFrame() {
    if (!started_ || width_ <= 0) return;
    // Has to be worked out before Flush, which sets current_ back to -1.
    const bool queried = current_ >= 0 && statistics_ && queriesUsed_ > 0;
    Flush();
    gl::Disable(GL_STENCIL_TEST);
    // A frame with more pieces than queries has no shader count: the last piece went unqueried.
    const bool allQueried = queried && queriesUsed_ < queries_.size();
    for (std::size_t q = 0; allQueried && q < queriesUsed_; ++q) {
        GLuint n = 0;
        // Asking for GL_QUERY_RESULT waits until the GPU has finished the query, so this stalls
        // the frame.
        gl::GetQueryObjectuiv(queries_[q], GL_QUERY_RESULT, &n);
        invocations_[static_cast<std::size_t>(queryPass_[q])] += n;
    }
    // A linear search over a vector keeps the groups in the order they were first met.
    auto it = std::find_if(sums_.begin(), sums_.end(), [&](const auto& g) { return g.first == group_; });
    if (it == sums_.end()) it = sums_.insert(sums_.end(), {group_, Figures{}});
    Figures& sum = it->second;
    ++sum.frames;
    const std::size_t pixels = counts_[0].size();
    const double perPixel = 1.0 / static_cast<double>(std::max<std::size_t>(pixels, 1));
    std::uint64_t allFragments = 0, allInvocations = 0;
    std::size_t allAbove2 = 0, allDrawn = 0;
    // The total needs its own walk over the pixels, as shares do not add up across passes: a pixel
    // written twice by the course and once by the sky is above 2 in total, but in neither pass.
    for (std::size_t i = 0; i < pixels; ++i) {
        unsigned total = 0;
        for (const auto& c : counts_) total += c[i];
        allFragments += total;
        allAbove2 += total > 2;
        allDrawn += total > 0;
    }
    for (std::size_t p = 0; p < kRenderPasses; ++p) {
        std::uint64_t fragments = 0;
        std::size_t above2 = 0, drawn = 0;
        for (std::uint16_t n : counts_[p]) {
            fragments += n;
            above2 += n > 2;
            drawn += n > 0;
        }
        PassFigures& f = sum.passes[p];
        f.fragmentsPerPixel += static_cast<double>(fragments) * perPixel;
        f.shareAbove2 += static_cast<double>(above2) * perPixel;
        f.shareDrawn += static_cast<double>(drawn) * perPixel;
        f.invocationsPerPixel += allQueried ? static_cast<double>(invocations_[p]) * perPixel : 0.0;
        allInvocations += invocations_[p];
    }
    sum.total.fragmentsPerPixel += static_cast<double>(allFragments) * perPixel;
    sum.total.shareAbove2 += static_cast<double>(allAbove2) * perPixel;
    sum.total.shareDrawn += static_cast<double>(allDrawn) * perPixel;
    sum.total.invocationsPerPixel += allQueried ? static_cast<double>(allInvocations) * perPixel : 0.0;
    // A zero width marks the frame as closed, so Begin and EndFrame return early until the next
    // BeginFrame.
    width_ = 0;
}

std::vector<std::pair<std::string, OverdrawProbe::Figures>> OverdrawProbe::Results() const {
    // Works on a copy, so the sums stay whole and Results can be called between frames.
    std::vector<std::pair<std::string, Figures>> out = sums_;
    for (auto& [group, f] : out) {
        const double n = f.frames > 0 ? 1.0 / f.frames : 0.0;
        auto mean = [&](PassFigures& p) {
            p.fragmentsPerPixel *= n;
            p.shareAbove2 *= n;
            p.shareDrawn *= n;
            p.invocationsPerPixel = statistics_ ? p.invocationsPerPixel * n : -1.0;
        };
        for (PassFigures& p : f.passes) mean(p);
        mean(f.total);
    }
    return out;
}

std::vector<std::string> OverdrawProbe::Report() const {
    std::vector<std::string> lines;
    char line[200];
    for (const auto& [group, f] : Results()) {
        auto add = [&](std::string_view pass, const PassFigures& p) {
            std::snprintf(line, sizeof line,
                          "%s | %d frames | %.*s: %.3f fragments/px, %.1f%% above 2x, %.1f%% drawn",
                          group.c_str(), f.frames, static_cast<int>(pass.size()), pass.data(),
                          p.fragmentsPerPixel, p.shareAbove2 * 100.0, p.shareDrawn * 100.0);
            std::string text = line;
            // Negative means the driver offers no count, and the line then leaves the figure out.
            if (p.invocationsPerPixel >= 0) {
                std::snprintf(line, sizeof line, ", %.3f shader runs/px", p.invocationsPerPixel);
                text += line;
            }
            lines.push_back(std::move(text));
        };
        for (std::size_t p = 0; p < kRenderPasses; ++p) add(kRenderPassNames[p], f.passes[p]);
        add("total", f.total);
    }
    return lines;
}

}  // namespace engine::render
