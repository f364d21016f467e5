#include "services/dispatch/main_queue.h"

#include <exception>

#include "engine/core/log.h"

namespace services::dispatch {

namespace {
// A handler that throws loses the rest of its own work, never the frame or the other tasks.
void RunGuarded(MainQueue::Task& task) {
    try {
        task();
    } catch (const std::exception& e) {
        engine::core::Log(std::string("[MainQueue] - a notification handler failed: ") + e.what());
    }
}
}  // namespace

void MainQueue::Post(Task task) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(task));
}

void MainQueue::PostAt(engine::core::Ticks due, Task task) {
    timed_.push(Timed{due, nextSeq_++, std::move(task)});
}

void MainQueue::Drain(engine::core::Ticks now) {
    // Most frames find nothing to do: leave at once.
    {
        std::lock_guard lock(mutex_);
        if (posted_.empty() && (timed_.empty() || timed_.top().due > now)) return;
    }
    // Bounded so that a task re-posting itself cannot lock the frame up.
    for (int round = 0; round < 64; ++round) {
        std::vector<Task> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(posted_);
        }
        bool ran = !batch.empty();
        for (Task& task : batch) RunGuarded(task);
        while (!timed_.empty() && timed_.top().due <= now) {
            Task task = std::move(const_cast<Timed&>(timed_.top()).task);
            timed_.pop();
            RunGuarded(task);
            ran = true;
        }
        if (!ran) return;
    }
}

void MainQueue::RunPosted() {
    std::vector<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(posted_);
    }
    for (Task& task : batch) RunGuarded(task);
}

std::size_t MainQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return posted_.size() + timed_.size();
}

}  // namespace services::dispatch
