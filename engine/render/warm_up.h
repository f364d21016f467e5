#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl.h"

namespace engine::render {

// Drivers turn a program into machine code again for each state it is first drawn in: the
// blending, depth writes, the kind of texture bound (its size class, filtering, mipmaps), the
// vertex layout. Mesa's software renderer takes tens of milliseconds each time, a phone's
// driver does the same, and a scene that meets a new state stalls its first frame. A warm-up
// is the list of draws that puts every program through every state the renderers use, run a
// few a frame while something calm (a splash) is on screen. Each draw goes to the frame's own
// framebuffer, so the variants are those of the real target, before the frame's sky paints over them.
class WarmUp {
  public:
    // `draw` leaves the state as it found it: depth writes on, blending off, no vertex array.
    void Add(std::string name, GLuint program, std::function<void()> draw);
    // Kept for the run (textures the steps load): the scenes find them loaded and uploaded, and
    // a scene change neither reads nor uploads them again.
    void Keep(std::shared_ptr<void> thing) { kept_.push_back(std::move(thing)); }
    // Runs steps until `budget` has gone by, always at least one; returns how many ran.
    int Run(std::chrono::steady_clock::duration budget);
    bool done() const { return next_ >= steps_.size(); }
    std::size_t size() const { return steps_.size(); }
    // What the plan covers: one name per step, and every program it draws with.
    std::vector<std::string> names() const;
    std::vector<GLuint> programs() const;

  private:
    struct Step {
        std::string name;
        GLuint program = 0;
        std::function<void()> draw;
    };
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace engine::render
