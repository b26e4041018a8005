/*
 * Registers the network controller and five movement synchroniser variants with the component
 * registry it is handed. Each class supplies its own static Register, so a further variant needs
 * both its header and a call here to be registered by this module.
 */
#include "match/player/network/MatchPlayerNetworkModule.h"

#include "match/player/network/PlayerMovementSynchAdaptive.h"
#include "match/player/network/PlayerMovementSynchOld.h"
#include "match/player/network/PlayerMovementSynchPrediction1.h"
#include "match/player/network/PlayerMovementSynchPrediction2.h"
#include "match/player/network/PlayerMovementSynchZTLike.h"
#include "match/player/network/PlayerNetworkController.h"

namespace Quillory::Match {

void MatchPlayerNetworkModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    PlayerNetworkController::Register(registry);
    PlayerMovementSynchAdaptive::Register(registry);
    PlayerMovementSynchOld::Register(registry);
    PlayerMovementSynchPrediction1::Register(registry);
    PlayerMovementSynchPrediction2::Register(registry);
    PlayerMovementSynchZTLike::Register(registry);
}

}  // namespace Quillory::Match
