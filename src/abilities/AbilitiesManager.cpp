/*
 * Reads a cat's equipped abilities from the progress slot, checks them against the abilities table
 * and sends changes through ProgressOperations. Defaults are put in from two places: the inventory
 * event, for a cat with nothing equipped, and GetEquippedAbilities, when the set is empty or does
 * not fit. A call that looks like a plain read can therefore change progress. The table lists
 * names while the slot holds item ids, so the item catalogue translates between them.
 */
#include "abilities/AbilitiesManager.h"

#include "net/config/RemoteConfigs.h"
#include "platform/engine/Debug.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/config/AbilitiesBelongingToCatsConfig.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/AbilitiesSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperations.h"

namespace Quillory {

namespace {
constexpr const char* kTag = "[AbilitiesManager] ";
// The key of the manager's one handler on the inventory's event.
constexpr char kHandlerKey = 0;

// A missing slot reads the same as a cat with nothing equipped, so callers go on to try the
// defaults.
AbilitiesManager::AbilitySet Equipped(int32_t catId) {
    auto* slot = ProgressSlotRegistry::GetAs<AbilitiesSlot>(ProgressSlotId::EquippedAbilities);
    return slot ? slot->GetAbilities(catId) : AbilitiesManager::AbilitySet{};
}
}  // namespace

void AbilitiesManager::Init() {
    auto& inventory = InventoryManager::Instance();
    // The handler is identified by the address of kHandlerKey; its value does not matter.
    inventory.ItemChanged.AddHandler(Engine::EventKey::Of(&kHandlerKey),
                                     [](const ItemParamsPtr& item) { OnItemChanged(item); });
}

// The table is keyed by the cat's item name, not its id. A cat without a catalogue key is looked
// up under an empty name.
AbilitiesManager::Levels AbilitiesManager::GetAbilitiesByLevel(int32_t catId) {
    const auto key = ItemCatalog::Instance().GetItemKey(catId);
    const auto* table = RemoteConfigs::AbilitiesConfig<AbilitiesBelongingToCatsConfig>();
    if (!table) {
        Engine::Debug::LogError(std::string(kTag) + "no abilities configuration");
        return {};
    }
    // Get logs the missing entry and gives the empty default.
    return table->Get(key ? key->Name : std::string());
}

bool AbilitiesManager::EquipAbility(int32_t catId, int32_t abilityId) {
    return ProgressOperations::EquipAbility(catId, abilityId);
}

bool AbilitiesManager::UnequipAbility(int32_t catId, int32_t abilityId) {
    return ProgressOperations::UnequipAbility(catId, abilityId);
}

// Takes the first name of each level. With level 1 as {a, b}, level 2 empty and level 3 as {c},
// the result is the ids of a and c, so it can be shorter than the table.
std::vector<int32_t> AbilitiesManager::DefaultAbilityIds(int32_t catId) {
    std::vector<int32_t> ids;
    for (const auto& [level, names] : GetAbilitiesByLevel(catId)) {
        if (names.empty()) continue;
        const int32_t id = ItemCatalog::Instance().GetId(ItemType::Ability, names.front());
        // The catalogue lacks the name: -1 is no ability, so the level stays empty.
        if (id < 0) {
            Engine::Debug::LogError(std::string(kTag) + "no ability item \"" + names.front() + "\" for level " +
                                    std::to_string(level));
            continue;
        }
        ids.push_back(id);
    }
    return ids;
}

void AbilitiesManager::EquipDefaults(int32_t catId) {
    // Results are not checked, so one refused ability does not stop the rest.
    for (int32_t id : DefaultAbilityIds(catId)) EquipAbility(catId, id);
}

void AbilitiesManager::OnItemChanged(const ItemParamsPtr& item) {
    if (!item || item->ItemType() != ItemType::Cat) return;
    // The event covers changes to cats already owned too; this test keeps their present choice
    // from being overwritten.
    if (!Equipped(item->Id()).empty()) return;
    EquipDefaults(item->Id());
}

// Returns the stored set when it fits and otherwise resets it. The set is read again after a
// reset, because `equipped` is a copy from before it and an equip may have been refused.
AbilitiesManager::AbilitySet AbilitiesManager::GetEquippedAbilities(int32_t catId) {
    const AbilitySet equipped = Equipped(catId);
    const Levels table = GetAbilitiesByLevel(catId);
    if (equipped.empty()) {
        EquipDefaults(catId);
        return Equipped(catId);
    }
    bool valid = true;
    // An id passes when any level lists it at any position, so a choice other than the default is
    // kept. One unknown id is enough to reset the whole set.
    for (int32_t id : equipped) {
        bool found = false;
        for (const auto& [level, names] : table) {
            for (const auto& name : names) {
                if (ItemCatalog::Instance().GetId(ItemType::Ability, name) == id) {
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
        if (!found) {
            valid = false;
            break;
        }
    }
    // Known ids alone are not enough: with kEquippedCount at 3, a set of two valid abilities is
    // also reset.
    if (valid && equipped.size() == kEquippedCount) return equipped;
    const std::vector<int32_t> copy(equipped.begin(), equipped.end());
    // Takes everything out before the defaults go in, last one first: {5, 7, 9} is removed as 9,
    // 7, 5.
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) UnequipAbility(catId, *it);
    EquipDefaults(catId);
    return Equipped(catId);
}

// Goes through the same repair as GetEquippedAbilities and keeps the set's insertion order.
std::vector<int32_t> AbilitiesManager::GetEquippedAbilityList(int32_t catId) {
    const AbilitySet set = GetEquippedAbilities(catId);
    return {set.begin(), set.end()};
}

bool AbilitiesManager::CanEquipAbility(int32_t /*catId*/, int32_t /*abilityId*/) {
    return true;
}

// The old ability is taken out before the new one goes in. The result is that of the equip alone.
bool AbilitiesManager::ReplaceAbility(int32_t catId, int32_t newAbilityId, int32_t oldAbilityId) {
    UnequipAbility(catId, oldAbilityId);
    return EquipAbility(catId, newAbilityId);
}

}  // namespace Quillory
