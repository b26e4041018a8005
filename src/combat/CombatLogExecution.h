/*
 * Declares an execution step that, when run, sends its configured text to the engine log behind a
 * fixed prefix; an empty text leaves just the prefix.
 */
#pragma once
#include <string>

#include "combat/CombatExecution.h"
#include "platform/engine/Debug.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Writes a line to the engine log.
class CombatLogExecution : public CombatExecution {
public:
    std::string log;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override { Engine::Debug::Log("CombatSystemComponentLog: " + log); }
};

}  // namespace CombatConstructionSystem
