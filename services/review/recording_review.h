#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/review/review_sdk.h"

namespace services::review {

// A review service for tests: records every call, and finishes each step only when the test
// says so (Finish), with the error code the test chose. Like the store, it refuses to launch
// a flow without a ticket.
class RecordingReview : public ReviewSdk {
  public:
    class ManualTask : public ReviewTask {
      public:
        bool IsDone() const override { return done; }
        bool done = false;
    };

    int requestError = kNoError;
    int launchError = kNoError;
    static constexpr int kErrorNoTicket = -1;
    std::vector<std::string> calls;  // "request", "launch <token>"
    std::vector<std::shared_ptr<ManualTask>> pending;

    std::shared_ptr<ReviewTask> RequestReviewFlow() override {
        calls.emplace_back("request");
        auto task = std::make_shared<ManualTask>();
        task->error = requestError;
        if (requestError == kNoError) task->info.token = "ticket";
        pending.push_back(task);
        return task;
    }
    std::shared_ptr<ReviewTask> LaunchReviewFlow(const ReviewInfo& info) override {
        calls.push_back("launch " + info.token);
        auto task = std::make_shared<ManualTask>();
        task->error = info.token.empty() ? kErrorNoTicket : launchError;
        pending.push_back(task);
        return task;
    }
    // Completes every step asked for so far.
    void Finish() {
        for (auto& t : pending) t->done = true;
        pending.clear();
    }
};

}  // namespace services::review
