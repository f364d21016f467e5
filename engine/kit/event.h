#pragma once
#include <functional>
#include <vector>

namespace engine::kit {

// A list of callbacks raised together. Handlers may add or remove handlers while it is raised;
// the change takes effect from the next raise.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }

    void Raise(Args... args) const {
        const std::vector<Entry> copy = handlers_;
        for (const Entry& e : copy) e.fn(args...);
    }

  private:
    struct Entry {
        int id;
        Handler fn;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

}  // namespace engine::kit
