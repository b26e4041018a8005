#pragma once
#include "platform/engine/Event.h"

namespace CombatConstructionSystem {

class CombatExecution;

// A per-world record that hears every execution body the kit runs; it exists only once someone
// asks for it (World::Get), so a world without a listener pays one lookup per execution.
class CombatExecutionWatch {
public:
    Engine::Event<const CombatExecution&> BodyRan;
    // An execution another client sent, as it arrives here (before its body runs).
    Engine::Event<const CombatExecution&> Received;
};

}  // namespace CombatConstructionSystem
