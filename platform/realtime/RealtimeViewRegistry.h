#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Ref.h"

namespace Realtime {

class RealtimeView;

// The live views of one client by id, unique per room; iteration follows registration order.
class RealtimeViewRegistry {
public:
    static constexpr size_t kInitialCapacity = 400;
    RealtimeViewRegistry();

    // False (and nothing changes) when another live view holds the id.
    bool Add(RealtimeView& view);
    void Remove(const RealtimeView& view);
    RealtimeView* Find(int32_t viewId) const;
    // Live views in registration order; destroyed ones are dropped on the way.
    std::vector<RealtimeView*> Live();
    size_t Count() const { return byId_.size(); }
    bool Contains(int32_t viewId) const { return Find(viewId) != nullptr; }

private:
    std::unordered_map<int32_t, Engine::Ref<RealtimeView>> byId_;
    std::vector<Engine::Ref<RealtimeView>> order_;
};

}  // namespace Realtime
