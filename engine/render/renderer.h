#pragma once
#include <string>

#include "engine/render/frame_stats.h"
#include "engine/render/gl.h"
#include "engine/render/image_file.h"
#include "engine/render/shader.h"

namespace engine::scene {
class World;
}

namespace engine::render {

// Draws the loaded scenes from the active camera into the current GL framebuffer.
class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL context whose entry points were loaded (gl::Load).
    bool Init(GlApi api, std::string* error);
    void Render(scene::World& world, int width, int height);
    // The framebuffer as drawn, rows from the top.
    Image ReadPixels(int width, int height) const;
    const FrameStats& stats() const { return stats_; }

private:
    GLuint program_ = 0;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLint uMvp_ = -1, uModel_ = -1, uColor_ = -1, uLightDir_ = -1, uFogColor_ = -1, uCameraPos_ = -1;
    FrameStats stats_;
};

}  // namespace engine::render
