/*
 * Adds the base condition, whose check holds for every controller, to the component registry.
 */
#include "bots/BaseBotDecisionCondition.h"

#include "platform/engine/ComponentRegistry.h"

namespace BotAI {

void BaseBotDecisionCondition::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BaseBotDecisionCondition>("BaseBotDecisionCondition");
}

}  // namespace BotAI
