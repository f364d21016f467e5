#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// How the game's parts talk across layers.
//
// A part never calls up or sideways into another: the object that knows something happened
// exposes a Signal named after it, and the scene's wiring (one function per scene under
// content/scenes/) subscribes the reaction, keeping the Connection so the reaction ends with
// whichever of the two dies first.
//
//   // game/ui/popup_died.h: the popup says what happened, nothing more.
//   engine::core::Signal<> RebornChosen;
//   void PopupDied::OnClickReSpawn() { RebornChosen.Raise(); ... }
//
//   // content/scenes/game_wiring.cpp: the game scene decides what it means.
//   wiring.Keep(died->RebornChosen.Subscribe([] { if (auto* p = SteveController::Existing()) p->Reborn();
//   }));
//
// A question is a Signal with an answer to fill: `Signal<bool&> AskCovered`; the asker starts
// from the answer it wants when nobody listens. Adding an event for a new part is one member
// on the object that raises it and one Subscribe in the scene that wants it.

namespace engine::core {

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

// Subscriptions held together and ended together: an object's, or a scene's wiring.
class Connections {
  public:
    void Keep(Connection c) { list_.push_back(std::move(c)); }
    Connections& operator+=(Connection c) {
        Keep(std::move(c));
        return *this;
    }
    void Clear() { list_.clear(); }
    std::size_t size() const { return list_.size(); }

  private:
    std::vector<Connection> list_;
};

// A listener taking nothing, for an event that carries something.
template <class F, class... Args>
concept IgnoresDetails = sizeof...(Args) > 0 && !std::is_invocable_v<F&, Args...> && std::is_invocable_v<F&>;

// A notification with any number of listeners, raised on the main thread, called in the order
// they subscribed. Listeners may subscribe or disconnect while it is being raised: a listener
// added during Raise is first called by the next Raise, one removed is not called again.
template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    // Nothing is allocated until the first subscription: most objects' events have none.
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Subscribe(Listener listener) {
        if (!state_) state_ = std::make_shared<State>();
        const std::uint64_t id = state_->nextId++;
        state_->slots.push_back(Slot{id, std::make_shared<Listener>(std::move(listener))});
        std::weak_ptr<State> weak = state_;
        return Connection([weak, id] {
            if (auto s = weak.lock()) s->Remove(id);
        });
    }
    // A listener that only needs to know it happened, not the details the event carries.
    template <class F>
    [[nodiscard]] Connection Subscribe(F listener) requires IgnoresDetails<F, Args...> {
        return Subscribe(Listener([f = std::move(listener)](Args...) mutable { f(); }));
    }

    // Walks the list in place (raised every frame by some, it must not allocate); a removal
    // during the walk only empties the slot, and the list is compacted once the walk is over.
    void Raise(Args... args) const {
        if (!state_ || state_->slots.empty()) return;
        const std::shared_ptr<State> keep = state_;  // a listener may destroy the signal's owner
        ++keep->raising;
        const std::size_t count = keep->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Held by a copy: the listener may disconnect itself while it runs.
            const std::shared_ptr<Listener> listener = keep->slots[i].listener;
            if (listener) (*listener)(args...);
        }
        if (--keep->raising == 0 && keep->dirty) keep->Compact();
    }

    std::size_t listenerCount() const {
        std::size_t n = 0;
        if (!state_) return n;
        for (const Slot& s : state_->slots) n += s.listener ? 1 : 0;
        return n;
    }

  private:
    struct Slot {
        std::uint64_t id;
        std::shared_ptr<Listener> listener;
    };
    struct State {
        std::vector<Slot> slots;
        std::uint64_t nextId = 1;
        int raising = 0;
        bool dirty = false;

        void Remove(std::uint64_t id) {
            for (Slot& s : slots)
                if (s.id == id) s.listener.reset();
            if (raising > 0)
                dirty = true;
            else
                Compact();
        }
        void Compact() {
            std::erase_if(slots, [](const Slot& s) { return !s.listener; });
            dirty = false;
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine::core
