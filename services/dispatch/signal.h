#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace services::dispatch {

// Ends a subscription when it goes out of scope (or on Disconnect). Safe to outlive its signal.
class Connection {
  public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    ~Connection() { Disconnect(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Disconnect() {
        if (auto d = std::exchange(disconnect_, {})) d();
    }
    bool connected() const { return static_cast<bool>(disconnect_); }

  private:
    std::function<void()> disconnect_;
};

// A notification with any number of listeners, raised on the main thread. Listeners may
// subscribe or disconnect while it is being raised: a listener added during Raise is first
// called by the next Raise, one removed is not called again.
template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    Signal() : state_(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Subscribe(Listener listener) {
        const std::uint64_t id = state_->nextId++;
        state_->slots.push_back(Slot{id, std::make_shared<Listener>(std::move(listener))});
        std::weak_ptr<State> weak = state_;
        return Connection([weak, id] {
            if (auto s = weak.lock())
                std::erase_if(s->slots, [id](const Slot& slot) { return slot.id == id; });
        });
    }

    void Raise(Args... args) const {
        // A copy: listeners may change the list while we walk it.
        const std::vector<Slot> slots = state_->slots;
        for (const Slot& slot : slots) {
            const bool alive = std::any_of(state_->slots.begin(), state_->slots.end(),
                                           [&](const Slot& s) { return s.id == slot.id; });
            if (alive) (*slot.listener)(args...);
        }
    }

    std::size_t listenerCount() const { return state_->slots.size(); }

  private:
    struct Slot {
        std::uint64_t id;
        std::shared_ptr<Listener> listener;
    };
    struct State {
        std::vector<Slot> slots;
        std::uint64_t nextId = 1;
    };
    std::shared_ptr<State> state_;
};

}  // namespace services::dispatch
