/*
 * Registers the player entity's component type by passing the given registry on to
 * PlayerBaseEntity::Register.
 */
#include "match/player/entity/MatchPlayerEntityComponents.h"

#include "match/player/entity/PlayerBaseEntity.h"

namespace Quillory::Match {

void MatchPlayerEntityComponents::Register(Engine::ComponentRegistry& registry) {
    PlayerBaseEntity::Register(registry);
}

}  // namespace Quillory::Match
