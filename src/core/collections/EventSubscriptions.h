#pragma once
#include <utility>
#include <vector>

#include "platform/engine/Connection.h"

namespace Core {

// The handlers a component added to events it does not own, so it can remove them all when it goes.
// Each is held by its connection, so an event that went first is simply left alone.
class EventSubscriptions {
public:
    template <class E, class F>
    void Add(E& event, F fn) {
        connections_.push_back(event.Add(typename E::Fn(std::move(fn))));
    }
    void RemoveAll() {
        auto connections = std::move(connections_);
        connections_.clear();
        connections.clear();
    }
    // Drops the records without touching the events (their owner is gone).
    void Forget() {
        for (auto& c : connections_) (void)c.Detach();
        connections_.clear();
    }
    bool Empty() const { return connections_.empty(); }

private:
    std::vector<Engine::Connection> connections_;
};

}  // namespace Core
