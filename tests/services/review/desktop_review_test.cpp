/*
 * Drives the desktop review service through its two steps, asking for a ticket and then launching
 * the flow with it. Each step hands back an object at once, and the tests run engine frames past
 * the latency before reading its result. The last test swaps the installed service and puts the
 * earlier one back.
 */
#include <gtest/gtest.h>

#include "services/review/desktop_review.h"
#include "tests/support/engine_fixture.h"

namespace {

using services::review::DesktopReview;

class DesktopReviewTest : public testing_support::EngineTest {};

TEST_F(DesktopReviewTest, EachStepAnswersAfterItsLatencyAndTheFlowNeedsTheTicket) {
    DesktopReview review;
    auto request = review.RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    // The extra 0.02 s is just over one frame of 1/60 s, so rounding to whole frames cannot end
    // the run before the latency has passed.
    Run(DesktopReview::kLatency + 0.02);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->error, 0);
    EXPECT_FALSE(request->info.token.empty());

    auto flow = review.LaunchReviewFlow(request->info);
    EXPECT_FALSE(flow->IsDone());
    Run(DesktopReview::kLatency + 0.02);
    EXPECT_TRUE(flow->IsDone());
    EXPECT_EQ(flow->error, 0);
    EXPECT_EQ(review.shownCount(), 1);

    // A flow without a ticket shows nothing.
    auto bad = review.LaunchReviewFlow({});
    Run(DesktopReview::kLatency + 0.02);
    EXPECT_NE(bad->error, 0);
    EXPECT_EQ(review.shownCount(), 1);
}

TEST_F(DesktopReviewTest, ItCanBeToldToFailAtEitherStep) {
    DesktopReview review;
    review.SetFailure(DesktopReview::Failure::Request);
    auto request = review.RequestReviewFlow();
    Run(DesktopReview::kLatency + 0.02);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->error, DesktopReview::kErrorNetwork);
    EXPECT_TRUE(request->info.token.empty());

    review.SetFailure(DesktopReview::Failure::Launch);
    auto ticket = review.RequestReviewFlow();
    // Both calls are made before a frame runs, so the single wait below covers both latencies.
    auto flow = review.LaunchReviewFlow(ticket->info);
    Run(DesktopReview::kLatency + 0.02);
    EXPECT_EQ(ticket->error, 0);
    EXPECT_EQ(flow->error, DesktopReview::kErrorNetwork);
    EXPECT_EQ(review.shownCount(), 0);
}

TEST_F(DesktopReviewTest, TheInstalledServiceReplacesTheStandIn) {
    DesktopReview other;
    services::review::ReviewSdk* previous = services::review::ReviewSdk::Install(&other);
    EXPECT_EQ(&services::review::ReviewSdk::Get(), &other);
    // The installed pointer refers to a local object, so it has to be put back before this test
    // returns.
    services::review::ReviewSdk::Install(previous);
    EXPECT_EQ(&services::review::ReviewSdk::Get(), &DesktopReview::Shared());
}

}  // namespace
