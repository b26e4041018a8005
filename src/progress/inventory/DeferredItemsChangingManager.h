#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_set.h>

#include "core/logging/FeatureLogger.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "progress/catalog/ItemIdentification.h"
#include "progress/catalog/ItemParams.h"

namespace Quillory {

// Lets screens hold back part of an inventory change until their animation arrives: counters show
// the owned count less the deferred count. Also turns inventory changes into one notification per
// item, sent once a frame has passed without further changes. One per world, created on first use.
class DeferredItemsChangingManager {
  public:
    DeferredItemsChangingManager();
    ~DeferredItemsChangingManager();
    DeferredItemsChangingManager(const DeferredItemsChangingManager&) = delete;
    DeferredItemsChangingManager& operator=(const DeferredItemsChangingManager&) = delete;

    static DeferredItemsChangingManager& Instance();

    // The visible count of an item may have changed.
    Engine::Event<const ItemParamsPtr&> OnChanged;
    // Every deferred change of an item has been released.
    Engine::Event<const ItemParamsPtr&> OnReleased;

    void Defer(const ItemParamsPtr& reference);
    void DeferList(const std::vector<ItemParamsPtr>& references);
    int32_t GetDeferred(const ItemParamsPtr& reference) const;
    void Apply(const ItemParamsPtr& reference);
    void ApplyList(const std::vector<ItemParamsPtr>& references);
    void ApplyAll(const ItemParamsPtr& reference);
    int32_t GetVisibleCount(const ItemParamsPtr& reference) const;
    int32_t GetVisibleCycledCount(const ItemParamsPtr& reference, int32_t cycle) const;
    void MarkChanged(const ItemParamsPtr& reference);

  private:
    static Engine::Routine NotificationRoutine();
    void Notify();
    void RaiseChanged(const ItemParamsPtr& reference);

    std::unordered_map<ItemIdentification, int32_t> deferred_;
    tsl::ordered_set<ItemIdentification> marked_;  // in the order first marked
    int32_t lastMarkFrame_ = -1;
    Core::FeatureLogger logger_{"DeferredItemsChangingManager", true};
    Engine::Event<const ItemParamsPtr&>::Token changedToken_ = 0;
};

}  // namespace Quillory
