#include "bootstrap/BuffsAndDotsWiring.h"

#include "abilities/PlayerAbilitiesController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/GameObject.h"

namespace Bootstrap {

void WireBuffsAndDots() {
    // Common damage (kind 0) reaches the shield and the dodge of the hit player's active abilities.
    Quillory::Match::PlayerBaseEntity::S().defaults.absorbHit = [](Quillory::Match::PlayerBaseEntity& e, float& amount) {
        const auto* c = e.GetComponent<Quillory::Abilities::PlayerAbilitiesController>();
        return c && c->TryHandleDamage(0, amount);
    };
}

}  // namespace Bootstrap
