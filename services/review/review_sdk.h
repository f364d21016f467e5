#pragma once
#include <memory>
#include <string>

namespace services::review {

// The store's permission to show one in-app review dialog.
struct ReviewInfo {
    std::string token;
};

// One asynchronous step of the review flow. It completes later, on the main thread; the
// caller polls IsDone (a timed routine waits until it is).
class ReviewTask {
  public:
    virtual ~ReviewTask() = default;
    virtual bool IsDone() const = 0;
    // 0 once done without error; the store's error code otherwise.
    int error = 0;
    // The ticket a successful request returns.
    ReviewInfo info;
};

// The store's in-app review service: first request a ticket, then launch the review flow
// with it. The store alone decides whether a dialog is actually shown.
class ReviewSdk {
  public:
    static constexpr int kNoError = 0;

    virtual ~ReviewSdk() = default;
    virtual std::shared_ptr<ReviewTask> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewTask> LaunchReviewFlow(const ReviewInfo& info) = 0;

    // The SDK in use: the installed one, else the desktop stand-in.
    static ReviewSdk& Get();
    // Installs `sdk` (not owned; null restores the desktop stand-in); returns the previous one.
    static ReviewSdk* Install(ReviewSdk* sdk);
};

}  // namespace services::review
