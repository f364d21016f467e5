#pragma once
#include <memory>

#include "services/review/review_sdk.h"

namespace services::review {

// The desktop stand-in for the store's review service. Each step answers after a short
// latency of game time (so callers really wait), logs what a phone would show, and can be
// told to fail at either step, as a store without network or quota does.
class DesktopReview : public ReviewSdk {
  public:
    enum class Failure { None, Request, Launch };
    static constexpr int kErrorNetwork = -100;  // the code a failed step reports
    static constexpr double kLatency = 0.25;    // seconds of game time per step

    std::shared_ptr<ReviewTask> RequestReviewFlow() override;
    std::shared_ptr<ReviewTask> LaunchReviewFlow(const ReviewInfo& info) override;

    void SetFailure(Failure failure) { failure_ = failure; }
    Failure failure() const { return failure_; }
    // Review dialogs "shown" since start.
    int shownCount() const { return shown_; }

    // The stand-in ReviewSdk::Get returns when nothing is installed.
    static DesktopReview& Shared();

  private:
    Failure failure_ = Failure::None;
    int requests_ = 0;
    int shown_ = 0;
};

}  // namespace services::review
