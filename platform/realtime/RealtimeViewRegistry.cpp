/*
 * Holds views twice: a map by id for lookup and a vector for registration order. Both store Refs,
 * so a destroyed view reads as null instead of dangling, and entries left behind are dropped
 * lazily. The map is keyed by the id at the time of Add, so a view must be removed before its id
 * changes.
 */
#include "platform/realtime/RealtimeViewRegistry.h"

#include <algorithm>

#include "platform/realtime/RealtimeView.h"

namespace Realtime {

RealtimeViewRegistry::RealtimeViewRegistry() {
    byId_.reserve(kInitialCapacity);
    order_.reserve(kInitialCapacity);
}

bool RealtimeViewRegistry::Add(RealtimeView& view) {
    auto it = byId_.find(view.ViewID());
    if (it != byId_.end()) {
        RealtimeView* held = it->second.Get();
        // Adding the same view again succeeds without a second entry in order_.
        if (held == &view) return true;
        if (held) return false;
    }
    // Reached when the id is free or its holder is destroyed; the new view then takes over the
    // entry.
    byId_[view.ViewID()] = &view;
    order_.emplace_back(&view);
    return true;
}

void RealtimeViewRegistry::Remove(const RealtimeView& view) {
    auto it = byId_.find(view.ViewID());
    // Leaves the entry alone if another live view holds this id.
    if (it != byId_.end() && (it->second.Get() == &view || !it->second.Get())) byId_.erase(it);
    std::erase_if(order_, [&](const Engine::Ref<RealtimeView>& r) { return !r.Get() || r.Get() == &view; });
}

RealtimeView* RealtimeViewRegistry::Find(int32_t viewId) const {
    auto it = byId_.find(viewId);
    return it == byId_.end() ? nullptr : it->second.Get();
}

std::vector<RealtimeView*> RealtimeViewRegistry::Live() {
    std::vector<RealtimeView*> out;
    out.reserve(order_.size());
    bool stale = false;
    for (const auto& r : order_) {
        if (RealtimeView* v = r.Get()) {
            out.push_back(v);
        } else {
            stale = true;
        }
    }
    if (stale) std::erase_if(order_, [](const Engine::Ref<RealtimeView>& r) { return !r.Get(); });
    return out;
}

}  // namespace Realtime
