#pragma once
#include "modes/BaseGameModeCondition.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Quillory::Modes {

// Holds a flag and two conditions for a mode that wires them; it has no behaviour of its own.
class GameModeConditionsController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    bool useConditions = false;
    Engine::Ref<BaseGameModeCondition> firstCondition;
    Engine::Ref<BaseGameModeCondition> secondCondition;
};

}  // namespace Quillory::Modes
