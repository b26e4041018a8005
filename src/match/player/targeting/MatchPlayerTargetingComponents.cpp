/*
 * Hands the component registry on to PlayerTargetFindController, which adds itself under its class
 * name.
 */
#include "match/player/targeting/MatchPlayerTargetingComponents.h"

#include "match/player/targeting/PlayerTargetFindController.h"

namespace Quillory::Match {

void MatchPlayerTargetingComponents::Register(Engine::ComponentRegistry& registry) {
    PlayerTargetFindController::Register(registry);
}

}  // namespace Quillory::Match
