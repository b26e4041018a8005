/*
 * Passes one registry to the Register method of each companion component.
 * MatchPlayerCompanionsModule::RegisterTypes holds the same list, so a component added to one of
 * them is not thereby added to the other.
 */
#include "match/player/companions/MatchPlayerCompanionsComponents.h"

#include "match/player/companions/BasePlayerEffect.h"
#include "match/player/companions/DamageDealCollider.h"
#include "match/player/companions/FakeTarget.h"
#include "match/player/companions/PlayerInsideColliderChecker.h"
#include "match/player/entity/PlayerBaseEntity.h"

namespace Quillory::Match {

void MatchPlayerCompanionsComponents::Register(Engine::ComponentRegistry& registry) {
    FakeTarget::Register(registry);
    TurnObjOnPlayerEffect::Register(registry);
    DamageDealCollider::Register(registry);
    PlayerInsideColliderChecker::Register(registry);
}

}  // namespace Quillory::Match
