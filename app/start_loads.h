#pragma once
#include <future>
#include <memory>

#include "content/courses/course_templates.h"
#include "engine/render/ui_renderer.h"

namespace app {

// What the start reads from disk and works out without a window: the course files and the
// interface's pictures and font. Read on worker threads while the main thread opens the
// window and the GL context (mostly waiting on the display and the driver's libraries), so
// the first frame is not held up by them. Nothing else may make textures until the
// interface is taken.
class StartLoads {
  public:
    // `interface`: the run draws, so it needs the interface's art.
    explicit StartLoads(bool interface);
    ~StartLoads();
    StartLoads(const StartLoads&) = delete;
    StartLoads& operator=(const StartLoads&) = delete;

    // Waits for the course files; once.
    content::courses::LoadedCourses TakeCourses();
    // Waits for the interface renderer with its art loaded (no GL yet); null if not asked for.
    std::unique_ptr<engine::render::UiRenderer> TakeInterface();

  private:
    std::future<content::courses::LoadedCourses> courses_;
    std::future<std::unique_ptr<engine::render::UiRenderer>> interface_;
};

}  // namespace app
