/*
 * Checks the order and moment in which MainQueue runs its tasks. Post adds tasks for the next run
 * and PostAt adds tasks with a due time. Drain(now) runs both kinds, while RunPosted leaves the
 * timed ones alone. Tasks append to local lists, so the order of the entries is the order of
 * execution.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/log.h"

#include "services/dispatch/main_queue.h"

namespace {

using services::dispatch::MainQueue;

TEST(MainQueueTest, TimedTasksRunInDueOrderAndOnlyWhenDue) {
    MainQueue queue;
    std::vector<int> ran;
    queue.PostAt(30, [&] { ran.push_back(3); });
    queue.PostAt(10, [&] { ran.push_back(1); });
    queue.PostAt(10, [&] { ran.push_back(2); });  // same moment: posting order
    queue.Drain(9);
    EXPECT_TRUE(ran.empty());
    queue.Drain(10);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // A task may post more; those due now run in the same drain, later ones wait.
    queue.PostAt(20, [&] {
        ran.push_back(4);
        queue.PostAt(20, [&] { ran.push_back(5); });
        queue.PostAt(40, [&] { ran.push_back(6); });
    });
    // At 35 the task due at 20 runs first and posts 5 for the same moment, which comes before the
    // 3 due at 30. The 6 due at 40 is the one left pending.
    queue.Drain(35);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4, 5, 3}));
    EXPECT_EQ(queue.Pending(), 1u);
}

TEST(MainQueueTest, RunPostedLeavesWhatItsTasksPostForTheNextCall) {
    MainQueue queue;
    std::vector<int> ran;
    queue.Post([&] {
        ran.push_back(1);
        queue.Post([&] { ran.push_back(2); });
    });
    queue.PostAt(0, [&] { ran.push_back(9); });  // timed tasks are Drain's alone
    queue.RunPosted();
    EXPECT_EQ(ran, std::vector<int>{1});
    queue.RunPosted();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.Pending(), 1u);
}

TEST(MainQueueTest, AThrowingTaskIsLoggedAndTheOthersStillRun) {
    MainQueue queue;
    std::vector<std::string> log;
    auto previous = engine::core::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
    int ran = 0;
    queue.Post([] { throw std::runtime_error("analytics refused ad_impression"); });
    queue.Post([&] { ++ran; });
    queue.PostAt(0, [] { throw std::runtime_error("late"); });
    queue.PostAt(0, [&] { ++ran; });
    queue.Drain(0);
    // The sink writes to the local log, so the previous one is put back before the checks and
    // before log goes away.
    engine::core::SetLogSink(std::move(previous));
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "[MainQueue] - a notification handler failed: analytics refused ad_impression",
                       "[MainQueue] - a notification handler failed: late"}));
}

TEST(MainQueueTest, TasksPostedFromOtherThreadsRunOnTheDrainingThread) {
    MainQueue queue;
    // Needs no lock: the workers only post, and the tasks that write here run in Drain after every
    // worker has been joined. Four workers with 50 tasks each make the 200 entries.
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&] {
            for (int k = 0; k < 50; ++k) queue.Post([&] { ranOn.push_back(std::this_thread::get_id()); });
        });
    for (auto& w : workers) w.join();
    queue.Drain(0);
    ASSERT_EQ(ranOn.size(), 200u);
    for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
