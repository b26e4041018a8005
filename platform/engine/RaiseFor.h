#pragma once
#include <utility>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {

// The raise of an event of `owner`: its own, or one of the world's that reports it. A handler may
// destroy the owner at once, and with it its own events and what the arguments point into, so the
// raise holds a handle to it and says whether the owner still lives; on false the raiser returns at
// once and touches nothing of it. Every raiser of a world object's events goes through here, so
// none reads itself freed. The handlers of that one raise all run (the event's own list is not
// reachable from here): one that runs after another may have destroyed the owner reads it only
// through a handle.
template <class O, class... Args, class... Passed>
[[nodiscard]] bool RaiseFor(const O& owner, const Event<Args...>& event, Passed&&... args) {
    const Ref<const O> alive(&owner);
    if (!alive) return false;
    // Raise reads nothing of the event after a handler returns: the handlers run from a copy.
    event.Raise(std::forward<Passed>(args)...);
    return static_cast<bool>(alive);
}

}  // namespace Engine
