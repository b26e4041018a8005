/*
 * Applies one resume or stop choice to every synchroniser in the list, in list order, each time it
 * executes.
 */
#pragma once
#include <vector>

#include "combat/CombatEntityStreamSynch.h"
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Resumes or stops a list of stream synchronisers.
class CombatChangeStateSynchExecution : public CombatExecution {
public:
    std::vector<Engine::Ref<CombatEntityStreamSynch>> combatUnitsStreamSynch;
    // True resumes and false stops; as false is the default, an execution left unconfigured stops
    // its synchronisers.
    bool stateIsSynch = false;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override {
        for (const auto& r : combatUnitsStreamSynch) {
            CombatEntityStreamSynch* s = r.Get();
            // An empty reference is passed over so that the rest still get the change.
            if (!s) continue;
            if (stateIsSynch) {
                s->ResumeSynch();
            } else {
                s->StopSynch();
            }
        }
    }
};

}  // namespace CombatConstructionSystem
