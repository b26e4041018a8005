/*
 * Registers the companion components and gives the player controller a way to place the fake
 * target. Wire stores that function in the controller's shared defaults, and its result is handed
 * over as a plain ITargetable.
 */
#include "match/player/companions/MatchPlayerCompanionsModule.h"

#include "match/player/companions/BasePlayerEffect.h"
#include "match/player/companions/DamageDealCollider.h"
#include "match/player/companions/FakeTarget.h"
#include "match/player/companions/PlayerInsideColliderChecker.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"

namespace Quillory::Match {

void MatchPlayerCompanionsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    FakeTarget::Register(registry);
    TurnObjOnPlayerEffect::Register(registry);
    DamageDealCollider::Register(registry);
    PlayerInsideColliderChecker::Register(registry);
}

void MatchPlayerCompanionsModule::Wire(Engine::World&) {
    // The lambda captures nothing: Place looks up the current world on each call.
    PlayerController::S().defaults.placeFakeTarget = [](glm::vec3 position) -> ITargetable* {
        return FakeTarget::Place(position);
    };
}

}  // namespace Quillory::Match
