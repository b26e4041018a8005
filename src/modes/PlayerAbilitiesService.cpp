#include "modes/PlayerAbilitiesService.h"

#include <algorithm>

#include "abilities/AbilitiesManager.h"
#include "abilities/PlayerAbilitiesController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/GameObject.h"
#include "progress/catalog/ItemCatalog.h"

namespace Quillory::Modes {

using Abilities::PlayerAbilitiesController;

PlayerAbilitiesController* PlayerAbilitiesService::ControllerOf(const Match::PlayerBaseEntity& entity) {
    auto it = std::find_if(found_.begin(), found_.end(), [&entity](const Found& f) { return f.player.Get() == &entity; });
    if (it == found_.end()) {
        std::erase_if(found_, [](const Found& f) { return !f.player; });
        it = found_.insert(found_.end(), Found{&entity, {}});
    }
    return it->controller.Of(*entity.gameObject());
}

// Common damage (kind 0) reaches the shield and the dodge of the hit player's active abilities.
bool PlayerAbilitiesService::AbsorbHit(Match::PlayerBaseEntity& entity, float& amount) {
    const auto* c = ControllerOf(entity);
    return c && c->TryHandleDamage(0, amount);
}

std::vector<int32_t> PlayerAbilitiesService::BotAbilities(const std::string& character) {
    const int32_t cat = ItemCatalog::Instance().GetId(ItemType::Cat, character);
    return AbilitiesManager::DefaultAbilityIds(cat);
}

void PlayerAbilitiesService::InitAbilities(Match::PlayerBaseEntity& entity, const std::vector<int32_t>& ids) {
    if (auto* c = ControllerOf(entity)) c->Init(ids);
}

void PlayerAbilitiesService::DeactivateAbilities(Match::PlayerBaseEntity& entity) {
    if (auto* c = ControllerOf(entity)) c->DeactivateAll();
}

bool PlayerAbilitiesService::TryUseAbilityOnTarget(Match::PlayerBaseEntity& entity, Match::ITargetable* target) {
    const auto* c = ControllerOf(entity);
    return c && c->TryUseAbilityOnTarget(target);
}

Core::PoolItemDealer* PlayerAbilitiesService::AbilityBulletDealer(const Match::PlayerBaseEntity& entity) {
    const auto* c = ControllerOf(entity);
    return c ? c->GetAbilityBulletDealer() : nullptr;
}

}  // namespace Quillory::Modes
