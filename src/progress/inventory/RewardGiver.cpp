/*
 * Passes rewards on to the inventory manager, either one at a time with a fit check or as a list
 * inside one progress batch. The notice goes through a hook kept in the current world's statics,
 * so each world has its own and an unset hook shows nothing.
 */
#include "progress/inventory/RewardGiver.h"

#include "platform/engine/World.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Quillory {

RewardGiver::Hooks& RewardGiver::GetHooks() {
    return Engine::World::Current().Statics<RewardGiver>().hooks;
}

bool RewardGiver::GiveReward(const ItemParamsPtr& reference, const ItemParamsPtr& sourceItem,
                             ItemObtainSource source, const std::string& context) {
    auto item = reference ? reference->Item() : nullptr;
    if (item && item->CanAdd()) {
        return InventoryManager::Instance().Obtain(reference->Clone(), sourceItem, source, nullptr,
                                                   context) != nullptr;
    }
    // Reached for a null reference, an unknown item or one that cannot be added; a refusal inside
    // Obtain returns false without this notice.
    if (const auto& show = GetHooks().showConfirmation) show(kTitleKey, kTextKey, kConfirmKey);
    return false;
}

void RewardGiver::GiveRewards(const std::vector<ItemParamsPtr>& references, const ItemParamsPtr& sourceItem,
                              ItemObtainSource source, ProgressOperation operation,
                              const std::string& context) {
    auto& stream = ProgressSyncManager::Instance();
    stream.BeginChanges(operation);
    try {
        for (const auto& reference : references) {
            // The result is not looked at, so a refused reward does not stop the ones after it.
            InventoryManager::Instance().Obtain(reference, sourceItem, source, nullptr, context);
        }
    } catch (...) {
        stream.EndChanges();  // the batch closes on every way out
        throw;
    }
    stream.EndChanges();
}

}  // namespace Quillory
