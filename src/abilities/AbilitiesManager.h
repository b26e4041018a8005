#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "progress/catalog/ItemParams.h"

namespace Quillory {

// Keeps the equipped abilities of each cat consistent with the abilities table (one default per
// level) and serves the lobby's equip actions. It has no state of its own: the slot holds it.
class AbilitiesManager {
  public:
    using Levels = tsl::ordered_map<int32_t, std::vector<std::string>>;
    using AbilitySet = tsl::ordered_set<int32_t>;
    // How many abilities a cat must have equipped (one per level of the shipped table).
    static constexpr size_t kEquippedCount = 3;

    // Subscribes to the inventory's item changes: a cat obtained gets its defaults.
    static void Init();
    // The abilities table of the cat; empty (logged) when the configuration has none.
    static Levels GetAbilitiesByLevel(int32_t catId);
    static bool EquipAbility(int32_t catId, int32_t abilityId);
    static bool UnequipAbility(int32_t catId, int32_t abilityId);
    // The cat's equipped ids, repaired to the defaults when they do not fit the table.
    static AbilitySet GetEquippedAbilities(int32_t catId);
    static std::vector<int32_t> GetEquippedAbilityList(int32_t catId);
    static bool CanEquipAbility(int32_t catId, int32_t abilityId);
    static bool ReplaceAbility(int32_t catId, int32_t newAbilityId, int32_t oldAbilityId);
    // The first ability of each level as item ids, in table order; a name the catalogue lacks
    // is left out (logged).
    static std::vector<int32_t> DefaultAbilityIds(int32_t catId);

    static void OnItemChanged(const ItemParamsPtr& item);

  private:
    static void EquipDefaults(int32_t catId);
};

}  // namespace Quillory
