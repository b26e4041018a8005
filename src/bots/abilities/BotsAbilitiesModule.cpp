/*
 * Connects the ability behaviours to the rest of the bot code at wiring time: a catalogue bound as
 * a world service, and a factory placed in the registry's defaults.
 */
#include "bots/abilities/BotsAbilitiesModule.h"

#include <memory>
#include <string>

#include "bots/BasePlayAgainsAbilityLogic.h"
#include "bots/BotsRegistry.h"
#include "bots/abilities/BotAbilityBehaviorCatalog.h"
#include "bots/abilities/BotAbilityBehaviorDependencies.h"
#include "platform/engine/Services.h"

namespace BotAI {

void BotsAbilitiesModule::Wire(Engine::World& world) {
    Engine::Services::Of(world).Bind<IBotAbilityBehaviors>(std::make_shared<BotAbilityBehaviorCatalog>());
    // The instance is looked up on each call, not captured, so wiring itself does not load the
    // resource.
    BotsRegistry::S().defaults.playAgainstLogicFor = [](const std::string& character, const std::string& ability) {
        return BotAbilityBehaviorDependencies::Instance().CreatePlayAgainstLogic(character, ability);
    };
}

}  // namespace BotAI
