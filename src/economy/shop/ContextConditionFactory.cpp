/*
 * Starts watching offer conditions: for each configured item and stat condition not yet completed
 * or active, it creates the object, stores it by kind and name, and activates it, so a repeated
 * call adds only what is new.
 */
#include "economy/shop/ContextConditionFactory.h"

namespace Quillory {

void ContextConditionFactory::Build(const tsl::ordered_map<std::string, ItemConditionData>& items,
                                    const tsl::ordered_map<std::string, StatConditionConfig>& stats,
                                    const tsl::ordered_set<std::string>& completed, Active& active) {
    auto& itemMap = active[ContextConditionKind::ItemCondition];
    for (const auto& [name, config] : items) {
        if (completed.count(name) || itemMap.count(name)) continue;
        auto condition = std::make_unique<ItemContextCondition>(name, config);
        auto* raw = condition.get();
        itemMap.insert({name, std::move(condition)});
        // Activated after it is stored, so anything Activate sets off finds it in the map; the
        // pointer stays valid because moving a unique_ptr does not move its object.
        raw->Activate();
    }
    auto& statMap = active[ContextConditionKind::StatCondition];
    for (const auto& [name, config] : stats) {
        if (completed.count(name) || statMap.count(name)) continue;
        auto condition = std::make_unique<StatContextCondition>(name, config);
        auto* raw = condition.get();
        statMap.insert({name, std::move(condition)});
        raw->Activate();
    }
}

}  // namespace Quillory
