/*
 * Registers the player's target search component by passing the registry to that class's own
 * Register method.
 */
#include "match/player/targeting/MatchPlayerTargetingModule.h"

#include "match/player/targeting/PlayerTargetFindController.h"

namespace Quillory::Match {

void MatchPlayerTargetingModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    PlayerTargetFindController::Register(registry);
}

}  // namespace Quillory::Match
