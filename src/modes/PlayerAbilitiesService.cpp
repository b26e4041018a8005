/*
 * Passes ability calls for a player on to the PlayerAbilitiesController on the same object. The
 * controller is looked up afresh on each call and may be absent: a hit is then not absorbed, an
 * ability is not used, the dealer is null and the other calls do nothing. Bot abilities need no
 * player at all and come from the item catalogue.
 */
#include "modes/PlayerAbilitiesService.h"

#include "abilities/AbilitiesManager.h"
#include "abilities/PlayerAbilitiesController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/GameObject.h"
#include "progress/catalog/ItemCatalog.h"

namespace Quillory::Modes {

using Abilities::PlayerAbilitiesController;

// Common damage (kind 0) reaches the shield and the dodge of the hit player's active abilities.
bool PlayerAbilitiesService::AbsorbHit(Match::PlayerBaseEntity& entity, float& amount) {
    const auto* c = entity.GetComponent<PlayerAbilitiesController>();
    // The amount goes on by reference, so the caller sees whatever the controller leaves in it;
    // without a controller it stays unchanged.
    return c && c->TryHandleDamage(0, amount);
}

std::vector<int32_t> PlayerAbilitiesService::BotAbilities(const std::string& character) {
    // The character's name is looked up among the cat items only, and the id found selects the
    // defaults.
    const int32_t cat = ItemCatalog::Instance().GetId(ItemType::Cat, character);
    return AbilitiesManager::DefaultAbilityIds(cat);
}

void PlayerAbilitiesService::InitAbilities(Match::PlayerBaseEntity& entity, const std::vector<int32_t>& ids) {
    if (auto* c = entity.GetComponent<PlayerAbilitiesController>()) c->Init(ids);
}

void PlayerAbilitiesService::DeactivateAbilities(Match::PlayerBaseEntity& entity) {
    if (auto* c = entity.GetComponent<PlayerAbilitiesController>()) c->DeactivateAll();
}

bool PlayerAbilitiesService::TryUseAbilityOnTarget(Match::PlayerBaseEntity& entity, Match::ITargetable* target) {
    const auto* c = entity.GetComponent<PlayerAbilitiesController>();
    return c && c->TryUseAbilityOnTarget(target);
}

Core::PoolItemDealer* PlayerAbilitiesService::AbilityBulletDealer(const Match::PlayerBaseEntity& entity) {
    const auto* c = entity.GetComponent<PlayerAbilitiesController>();
    return c ? c->GetAbilityBulletDealer() : nullptr;
}

}  // namespace Quillory::Modes
