#pragma once
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace BotAI {

// A marker levels place on the way out of the zone; it has no behaviour.
class TransformOnTheWayFromZOneBotDecisionCondition : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace BotAI
