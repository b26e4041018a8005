/*
 * Keeps a deferred amount per item, which is taken off the owned count to give the visible one.
 * Defer raises the amount; Apply and ApplyAll lower it and announce the change at once. Inventory
 * changes take a slower path: ItemChanged marks the item, and a per-frame routine calls Notify,
 * which sends the marks as one batch. Both paths end in RaiseChanged.
 */
#include "progress/inventory/DeferredItemsChangingManager.h"

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "progress/inventory/InventoryManager.h"

namespace Quillory {

DeferredItemsChangingManager::DeferredItemsChangingManager() {
    // The handler captures this object, so the token is kept for the destructor to remove it.
    changedToken_ =
        InventoryManager::Instance().ItemChanged.Add([this](const ItemParamsPtr& p) { MarkChanged(p); }).Detach();
    if (Core::CoroutineRunner::Instance()) Core::CoroutineRunner::Start(NotificationRoutine());
}

DeferredItemsChangingManager::~DeferredItemsChangingManager() {
    Engine::World* w = Engine::World::CurrentOrNull();
    // During teardown the world or the inventory may already be gone; then there is nothing to
    // unsubscribe from.
    if (!w) return;
    if (auto* inventory = w->Find<InventoryManager>()) inventory->ItemChanged.Remove(changedToken_);
}

DeferredItemsChangingManager& DeferredItemsChangingManager::Instance() {
    return Engine::World::Current().Get<DeferredItemsChangingManager>();
}

void DeferredItemsChangingManager::Defer(const ItemParamsPtr& reference) {
    if (!reference || reference->Count() < 1) return;
    // Amounts add up: deferring 3 and then 2 holds back 5.
    deferred_[ItemIdentification(*reference)] += reference->Count();
}

void DeferredItemsChangingManager::DeferList(const std::vector<ItemParamsPtr>& references) {
    for (const auto& r : references) Defer(r);
}

int32_t DeferredItemsChangingManager::GetDeferred(const ItemParamsPtr& reference) const {
    if (!reference) return 0;
    auto it = deferred_.find(ItemIdentification(*reference));
    return it == deferred_.end() ? 0 : it->second;
}

void DeferredItemsChangingManager::Apply(const ItemParamsPtr& reference) {
    if (!reference || reference->Count() <= 0) return;
    auto it = deferred_.find(ItemIdentification(*reference));
    if (it == deferred_.end()) {
        logger_.LogError(Engine::Format(
            "Something wrong! There are no cached changes for item {0}! Pls check what are you doing, dude",
            reference->Id()));
        return;
    }
    int32_t amount = reference->Count();
    if (it->second < amount) {
        logger_.LogError(Engine::Format(
            "Something wrong! Items changes for item {0} count less then released count!", reference->Id()));
        // A release never takes more than is deferred, so the stored amount can't go below zero:
        // releasing 5 of 3 takes 3.
        amount = it->second;
    }
    // Lowered before the events, so that handlers asking for the visible count get the new one.
    // The entry stays in the map at zero.
    it->second -= amount;
    if (it->second == 0) OnReleased.Raise(reference);
    RaiseChanged(reference);
}

void DeferredItemsChangingManager::ApplyList(const std::vector<ItemParamsPtr>& references) {
    for (const auto& r : references) Apply(r);
}

void DeferredItemsChangingManager::ApplyAll(const ItemParamsPtr& reference) {
    if (!reference) return;
    auto it = deferred_.find(ItemIdentification(*reference));
    if (it == deferred_.end()) {
        logger_.LogError(
            Engine::Format("Something wrong! There are no cached changes for item index {0}! Pls check what "
                           "are you doing, dude",
                           reference->Id()));
        return;
    }
    // The count on the reference plays no part; whatever is deferred goes.
    it->second = 0;
    RaiseChanged(reference);
}

int32_t DeferredItemsChangingManager::GetVisibleCount(const ItemParamsPtr& reference) const {
    if (!reference) return 0;
    // With 10 owned and 4 deferred, 6 are visible. The result is negative when more is deferred
    // than owned.
    return InventoryManager::Instance().GetCount(*reference) - GetDeferred(reference);
}

int32_t DeferredItemsChangingManager::GetVisibleCycledCount(const ItemParamsPtr& reference,
                                                            int32_t cycle) const {
    const int32_t v = GetVisibleCount(reference);
    if (cycle < 1) {
        Engine::Debug::LogError("Wrong cycled count!");
        return v;
    }
    if (v >= 0) return v;
    Engine::Debug::LogError("Something bad! Clamping cycled items " + reference->Name() + " count!");
    // Rounds up to the fewest whole cycles that bring the count to zero or more: for -7 and a
    // cycle of 5, (7 + 4) / 5 = 2 turns, giving 3.
    const int64_t turns = (static_cast<int64_t>(-v) + cycle - 1) / cycle;
    return static_cast<int32_t>(v + cycle * turns);
}

void DeferredItemsChangingManager::MarkChanged(const ItemParamsPtr& reference) {
    if (!reference) return;
    // Only the id and owner are kept, so repeated changes of one item become one mark, whatever
    // their counts.
    marked_.emplace(reference->Id(), reference->Owner());
    lastMarkFrame_ = Engine::Time::frameCount();
}

void DeferredItemsChangingManager::RaiseChanged(const ItemParamsPtr& reference) {
    if (!OnChanged.HasHandlers()) return;
    auto owned = InventoryManager::Instance().Find(reference);
    // Handlers get the held item's own parameters when there are any, and otherwise the reference
    // passed in.
    OnChanged.Raise(owned && owned->Params() ? owned->Params() : reference);
}

void DeferredItemsChangingManager::Notify() {
    // -1 means nothing is marked. A mark made earlier in this frame holds back the whole batch:
    // after marks in frames 10 and 11, it goes out in frame 12 if no new mark comes first.
    if (lastMarkFrame_ == -1 || lastMarkFrame_ == Engine::Time::frameCount()) return;
    // Copied and cleared before any event is raised, because a handler may mark items again; those
    // marks then form the next batch.
    const std::vector<ItemIdentification> order(marked_.begin(), marked_.end());
    marked_.clear();
    lastMarkFrame_ = -1;
    for (const auto& key : order) {
        // The count of 0 is what handlers see for an item no longer held; for a held one
        // RaiseChanged puts in the real parameters.
        auto reference = ItemParams::Create(key.itemIndex, 0);
        reference->SetOwner(key.itemOwner);
        RaiseChanged(reference);
    }
}

// Finds the manager every frame, so that it never outlives the world's manager.
Engine::Routine DeferredItemsChangingManager::NotificationRoutine() {
    while (true) {
        // Waiting first keeps the lookup out of the constructor that starts this routine.
        co_await Engine::NextFrame{};
        Engine::World* w = Engine::World::CurrentOrNull();
        auto* self = w ? w->Find<DeferredItemsChangingManager>() : nullptr;
        if (!self) co_return;
        self->Notify();
    }
}

}  // namespace Quillory
