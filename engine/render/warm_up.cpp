/*
 * Runs queued draws in the order they were added, a time-limited batch per call, with next_
 * marking the first one still to run. Finished steps stay in the list, so the names and programs
 * reported cover the whole plan.
 */
#include "engine/render/warm_up.h"

#include <algorithm>

namespace engine::render {

void WarmUp::Add(std::string name, GLuint program, std::function<void()> draw) {
    steps_.push_back({std::move(name), program, std::move(draw)});
}

int WarmUp::Run(std::chrono::steady_clock::duration budget) {
    const auto start = std::chrono::steady_clock::now();
    int ran = 0;
    // The clock is read only between steps, so a single long draw can overrun the budget.
    while (!done() && (ran == 0 || std::chrono::steady_clock::now() - start < budget)) {
        steps_[next_].draw();
        steps_[next_].draw = nullptr;  // what it holds goes with it
        ++next_;
        ++ran;
    }
    return ran;
}

std::vector<std::string> WarmUp::names() const {
    std::vector<std::string> out;
    for (const Step& s : steps_) out.push_back(s.name);
    return out;
}

std::vector<GLuint> WarmUp::programs() const {
    std::vector<GLuint> out;
    for (const Step& s : steps_)
        if (std::find(out.begin(), out.end(), s.program) == out.end()) out.push_back(s.program);
    return out;
}

}  // namespace engine::render
