/*
 * Registers the animation controller and the animation events receiver with the registry by
 * passing it to each type's own Register.
 */
#include "match/player/animation/MatchPlayerAnimationComponents.h"

#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/animation/PlayerAnimationEventsReceiver.h"

namespace Quillory::Match {

void MatchPlayerAnimationComponents::Register(Engine::ComponentRegistry& registry) {
    PlayerAnimationController::Register(registry);
    PlayerAnimationEventsReceiver::Register(registry);
}

}  // namespace Quillory::Match
