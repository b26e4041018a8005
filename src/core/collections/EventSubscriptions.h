#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Core {

// The handlers a component added to events it does not own, so it can remove them all when it goes.
class EventSubscriptions {
public:
    template <class E, class F>
    void Add(E& event, F fn) {
        auto token = event.Add(typename E::Fn(std::move(fn)));
        removers_.push_back([&event, token] { event.Remove(token); });
    }
    void RemoveAll() {
        auto removers = std::move(removers_);
        removers_.clear();
        for (auto& r : removers) r();
    }
    // Drops the records without touching the events (their owner is gone).
    void Forget() { removers_.clear(); }
    bool Empty() const { return removers_.empty(); }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace Core
