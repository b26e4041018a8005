/*
 * Counts the marks of one name on a target and uses that number to select a single event from a
 * list. Zero has its own event, and a count beyond the end of the list fires nothing.
 */
#pragma once
#include <string>
#include <vector>

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatUnit.h"
#include "combat/marks/CombatMarkCount.h"
#include "matchbase/IDamageDealer.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Fires the event at the position of the mark count (the first for one mark).
class CombatCheckMarksByListEventsExcecution : public CombatExecution {
public:
    std::string markType;
    bool checkOnlyMyMarks = true;
    Engine::Ref<CombatDamageableGetter> marksOwnerGetter;
    std::vector<CombatEventExecution> eventsExecution;
    CombatEventExecution notFoundEvent{"notFoundEvent"};

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override {
        CombatUnit* unit = GetCombatUnit();
        IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
        IDamageable* d = marksOwnerGetter ? marksOwnerGetter->Get() : nullptr;
        // Without a dealer or a target no event fires, not even notFoundEvent.
        if (!owner || !d) return;
        const int32_t n = CombatMarkCount::Count(d, owner, checkOnlyMyMarks, markType);
        // Handled first because the index below is the count minus one, which needs a count of at
        // least 1.
        if (n == 0) return notFoundEvent.Invoke(nullptr, nullptr);
        // With three events, a count of 2 fires the one at index 1 and a count of 4 fires none.
        if (static_cast<size_t>(n) <= eventsExecution.size())
            eventsExecution[static_cast<size_t>(n) - 1].Invoke(nullptr, nullptr);
    }
};

}  // namespace CombatConstructionSystem
