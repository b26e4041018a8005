/*
 * Passes one registry on to both planner classes, AntAIAgent first, so a single call registers
 * them.
 */
#include "bots/planner/BotsPlannerModule.h"

#include "bots/planner/AntAIAgent.h"
#include "bots/planner/AntAIState.h"

namespace Anthill::AI {

void BotsPlannerModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    AntAIAgent::Register(registry);
    AntAIState::Register(registry);
}

}  // namespace Anthill::AI
