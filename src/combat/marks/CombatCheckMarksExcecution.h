/*
 * Compares a target's mark count with a threshold and fires exactly one of two events, provided
 * both the dealer and the target are found.
 */
#pragma once
#include <cstdint>
#include <string>

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatUnit.h"
#include "combat/marks/CombatMarkCount.h"
#include "matchbase/IDamageDealer.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Branches on whether a damageable carries at least a number of marks of a name.
class CombatCheckMarksExcecution : public CombatExecution {
public:
    std::string markType;
    // The threshold is inclusive. At 2, a count of 1 fails and a count of 2 succeeds, and at 0 a
    // target without marks succeeds as well.
    int32_t countReaction = 1;
    bool checkOnlyMyMarks = true;
    Engine::Ref<CombatDamageableGetter> marksOwnerGetter;
    CombatEventExecution successConditionEventExcecution{"successConditionEventExcecution"};
    CombatEventExecution failConditionEventExcecution{"failConditionEventExcecution"};

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override {
        CombatUnit* unit = GetCombatUnit();
        IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
        IDamageable* d = marksOwnerGetter ? marksOwnerGetter->Get() : nullptr;
        // A missing dealer or target ends the execution with neither event, so the fail event
        // means too few marks and not a missing target.
        if (!owner || !d) return;
        const int32_t n = CombatMarkCount::Count(d, owner, checkOnlyMyMarks, markType);
        (n < countReaction ? failConditionEventExcecution : successConditionEventExcecution).Invoke(nullptr, nullptr);
    }
};

}  // namespace CombatConstructionSystem
