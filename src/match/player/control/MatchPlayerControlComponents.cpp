/*
 * Registers the player control components by passing the engine's registry to the static Register
 * of each class in turn.
 */
#include "match/player/control/MatchPlayerControlComponents.h"

#include "match/player/control/MyLocalPlayerEntity.h"
#include "match/player/control/PlayerAttackCycle.h"
#include "match/player/control/PlayerController.h"

namespace Quillory::Match {

void MatchPlayerControlComponents::Register(Engine::ComponentRegistry& registry) {
    MyLocalPlayerEntity::Register(registry);
    PlayerController::Register(registry);
    PlayerAttackCycle::Register(registry);
}

}  // namespace Quillory::Match
