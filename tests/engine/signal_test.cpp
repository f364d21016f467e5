#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/signal.h"

namespace {

TEST(SignalTest, ListenersMayLeaveOrJoinWhileRaised) {
    engine::core::Signal<int> signal;
    std::vector<std::string> calls;
    engine::core::Connection second;
    engine::core::Connection late;
    auto first = signal.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Disconnect();
        late = signal.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = signal.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    signal.Raise(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first 1"});
    first.Disconnect();
    signal.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "late 2"}));
    {
        engine::core::Signal<int> gone;
        late = gone.Subscribe([](int) {});
    }
    late.Disconnect();  // outliving its signal is safe
}

// A listener that only wants to know it happened leaves out what the event carries.
TEST(SignalTest, AListenerMayIgnoreWhatTheEventCarries) {
    engine::core::Signal<int, const std::string&> signal;
    int bare = 0;
    std::string full;
    auto a = signal.Subscribe([&] { ++bare; });
    auto b = signal.Subscribe([&](int v, const std::string& s) { full = s + std::to_string(v); });
    signal.Raise(7, "seven ");
    EXPECT_EQ(bare, 1);
    EXPECT_EQ(full, "seven 7");
}

// A listener may end its own subscription, raise the signal again, or destroy the object that
// owns the signal; the walk finishes safely and the list is tidy afterwards.
TEST(SignalTest, ARaiseSurvivesItsListenersUndoingIt) {
    auto owner = std::make_unique<engine::core::Signal<>>();
    std::vector<std::string> calls;
    engine::core::Connection self;
    self = owner->Subscribe([&] {
        calls.push_back("once");
        self.Disconnect();
        owner->Raise();  // nested: the slot just emptied is skipped
    });
    auto second = owner->Subscribe([&] { calls.push_back("second"); });
    owner->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "second", "second"}));
    EXPECT_EQ(owner->listenerCount(), 1u);
    auto killer = owner->Subscribe([&] { owner.reset(); });
    auto after = owner->Subscribe([&] { calls.push_back("after"); });
    owner->Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(calls.back(), "after");  // subscribed before the raise: still called
}

}  // namespace
