#pragma once
#include <string>

#include "combat/CombatExecution.h"
#include "platform/engine/Debug.h"

namespace CombatConstructionSystem {

// Writes a line to the engine log.
class CombatLogExecution : public CombatExecution {
public:
    std::string log;

protected:
    void OnExecute() override { Engine::Debug::Log("CombatSystemComponentLog: " + log); }
};

}  // namespace CombatConstructionSystem
