/*
 * Makes the local entity, the controller and the attack cycle known to the module's component
 * registry through their own static Register methods.
 */
#include "match/player/control/MatchPlayerControlModule.h"

#include "match/player/control/MyLocalPlayerEntity.h"
#include "match/player/control/PlayerAttackCycle.h"
#include "match/player/control/PlayerController.h"

namespace Quillory::Match {

void MatchPlayerControlModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    MyLocalPlayerEntity::Register(registry);
    PlayerController::Register(registry);
    PlayerAttackCycle::Register(registry);
}

}  // namespace Quillory::Match
