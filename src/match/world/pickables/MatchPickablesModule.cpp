#include "match/world/pickables/MatchPickablesModule.h"

#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/pickables/AbilityPickableItem.h"
#include "match/world/pickables/BuffBonus.h"
#include "match/world/pickables/HealBonus.h"
#include "match/world/pickables/PickableGenerator.h"
#include "match/world/pickables/PickableGeneratorsManager.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"

namespace Quillory::Match {

void MatchPickablesModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    PickableItem::Register(registry);
    HealBonus::Register(registry);
    BuffBonus::Register(registry);
    AbilityPickableItem::Register(registry);
    PickableManager::Register(registry);
    PickableGenerator::Register(registry);
    PickableGeneratorsManager::Register(registry);
}

void MatchPickablesModule::Wire(Engine::World&) {
    // An ability pickup reaches the mode's abilities receiver, which grants the ability.
    PickableManager::S().AnyPicked.Add([](PickableItem* item, PlayerBaseEntity* picker) {
        const auto* ability = dynamic_cast<const AbilityPickableItem*>(item);
        if (!ability || !picker) return;
        Quillory::Abilities::BaseInGameAbiltiesReceiving::S().AnyAbilityPicked.Raise(static_cast<int32_t>(ability->rarity),
                                                                                     picker);
    }).Detach();
    // The room owner throws the gems of a killed player.
    PlayerBaseEntity::S().defaults.throwGem = [](glm::vec3 from, glm::vec3 to) {
        if (auto* m = PickableManager::Instance()) m->ThrowPickable(PickableType::Gem, from, to);
    };
}

}  // namespace Quillory::Match
