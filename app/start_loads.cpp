#include "app/start_loads.h"

namespace app {

StartLoads::StartLoads(bool interface)
    : courses_(std::async(std::launch::async, [] { return content::courses::LoadCourseFiles(); })) {
    if (!interface) return;
    interface_ = std::async(std::launch::async, [] {
        auto ui = std::make_unique<engine::render::UiRenderer>();
        // A failure shows again, with its reason, when the renderer starts.
        ui->LoadAssets(nullptr);
        return ui;
    });
}

StartLoads::~StartLoads() {
    // Never left running past the run: the threads read what the run owns.
    if (courses_.valid()) courses_.wait();
    if (interface_.valid()) interface_.wait();
}

content::courses::LoadedCourses StartLoads::TakeCourses() {
    return courses_.valid() ? courses_.get() : content::courses::LoadedCourses{};
}

std::unique_ptr<engine::render::UiRenderer> StartLoads::TakeInterface() {
    return interface_.valid() ? interface_.get() : nullptr;
}

}  // namespace app
