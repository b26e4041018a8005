/*
 * Registers the component by its class name and binds no fields, as it has no data to load.
 */
#include "bots/TransformOnTheWayFromZOneBotDecisionCondition.h"

#include "platform/engine/ComponentRegistry.h"

namespace BotAI {

void TransformOnTheWayFromZOneBotDecisionCondition::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TransformOnTheWayFromZOneBotDecisionCondition>(
        "TransformOnTheWayFromZOneBotDecisionCondition");
}

}  // namespace BotAI
