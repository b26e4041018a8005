#pragma once
#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// The abilities equipped on each cat: {"<cat id>": [ability ids]}.
class AbilitiesSlot : public DictionarySlot {
public:
    using AbilitySet = tsl::ordered_set<int32_t>;

    ProgressSlotId SlotId() const override { return ProgressSlotId::EquippedAbilities; }
    std::string Name() const override { return "abilities"; }
    Engine::Json Data() override;
    void Clear() override { equipped_.clear(); }

    // False when already equipped.
    bool Equip(int32_t catId, int32_t abilityId);
    bool Equip(int32_t catId, int32_t abilityId, int32_t replacedId) {
        Unequip(catId, replacedId);
        return Equip(catId, abilityId);
    }
    bool Unequip(int32_t catId, int32_t abilityId);
    // A copy: changing it does not change the slot.
    AbilitySet GetAbilities(int32_t catId) const;

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    tsl::ordered_map<int32_t, AbilitySet> equipped_;
};

}  // namespace Quillory
