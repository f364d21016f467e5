/*
 * Answers both review steps with tasks whose outcome is settled when they are created, while
 * IsDone turns true only after the latency. A successful request yields a numbered token, and a
 * launch accepts any non-empty token without checking where it came from. failure_ is read at the
 * moment of each call, so changing it leaves earlier tasks as they were.
 */
#include "services/review/desktop_review.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace services::review {

namespace {

// Done once the game clock has passed its due time; without a clock (no engine), at once.
class DelayedTask : public ReviewTask {
  public:
    explicit DelayedTask(double latency) {
        if (engine::core::Clock::Exists())
            due_ = engine::core::Clock::Get().UnscaledNow() + engine::core::SecondsToTicks(latency);
    }
    // The clock is looked up on every poll; with a latency of 0.25, a task made at second 10 is
    // done from 10.25 on.
    bool IsDone() const override {
        return !engine::core::Clock::Exists() || engine::core::Clock::Get().UnscaledNow() >= due_;
    }

  private:
    engine::core::Ticks due_ = 0;
};

ReviewSdk* installed = nullptr;

}  // namespace

ReviewSdk& ReviewSdk::Get() {
    return installed ? *installed : DesktopReview::Shared();
}

ReviewSdk* ReviewSdk::Install(ReviewSdk* sdk) {
    ReviewSdk* previous = installed;
    installed = sdk;
    return previous;
}

DesktopReview& DesktopReview::Shared() {
    static DesktopReview shared;
    return shared;
}

std::shared_ptr<ReviewTask> DesktopReview::RequestReviewFlow() {
    auto task = std::make_shared<DelayedTask>(kLatency);
    // Error and token are filled in before the delay ends, so their presence does not mean the
    // step is over: callers must wait for IsDone.
    if (failure_ == Failure::Request) {
        task->error = kErrorNetwork;
        engine::core::Log("[Review] - ticket request failed: " + std::to_string(kErrorNetwork));
    } else {
        task->info.token = "desktop-review-" + std::to_string(++requests_);
        engine::core::Log("[Review] - ticket " + task->info.token);
    }
    return task;
}

std::shared_ptr<ReviewTask> DesktopReview::LaunchReviewFlow(const ReviewInfo& info) {
    auto task = std::make_shared<DelayedTask>(kLatency);
    // A failed request leaves its token empty, so launching with that result fails too, even when
    // failure_ is None.
    if (failure_ == Failure::Launch || info.token.empty()) {
        task->error = kErrorNetwork;
        engine::core::Log("[Review] - review flow failed: " + std::to_string(kErrorNetwork));
    } else {
        ++shown_;
        engine::core::Log("[Review] - review flow shown for " + info.token);
    }
    return task;
}

}  // namespace services::review
