/*
 * Forwards the registry to PlayerConfigurator, the one component type registered here.
 */
#include "match/player/configurator/MatchPlayerConfiguratorComponents.h"

#include "match/player/configurator/PlayerConfigurator.h"

namespace Quillory::Match {

void MatchPlayerConfiguratorComponents::Register(Engine::ComponentRegistry& registry) {
    PlayerConfigurator::Register(registry);
}

}  // namespace Quillory::Match
