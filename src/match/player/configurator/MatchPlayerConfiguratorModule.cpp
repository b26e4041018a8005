/*
 * Registers the player assembly's component by handing the registry on to PlayerConfigurator.
 */
#include "match/player/configurator/MatchPlayerConfiguratorModule.h"

#include "match/player/configurator/PlayerConfigurator.h"

namespace Quillory::Match {

void MatchPlayerConfiguratorModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    PlayerConfigurator::Register(registry);
}

}  // namespace Quillory::Match
