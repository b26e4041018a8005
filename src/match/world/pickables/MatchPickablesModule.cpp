/*
 * Registers the pickable components and connects them to the rest of the match. RegisterTypes
 * makes the component types known to the registry. Wire adds a listener that forwards collected
 * abilities and binds the gem thrower as the given world's IGemThrower service.
 */
#include "match/world/pickables/MatchPickablesModule.h"

#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/pickables/AbilityPickableItem.h"
#include "match/world/pickables/BuffBonus.h"
#include "match/world/pickables/HealBonus.h"
#include "match/world/pickables/PickableGenerator.h"
#include "match/world/pickables/PickableGeneratorsManager.h"
#include "match/world/pickables/PickableGemThrower.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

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

void MatchPickablesModule::Wire(Engine::World& world) {
    // An ability pickup reaches the mode's abilities receiver, which grants the ability.
    PickableManager::S().AnyPicked.Add([](PickableItem* item, PlayerBaseEntity* picker) {
        const auto* ability = dynamic_cast<const AbilityPickableItem*>(item);
        // The cast gives null for heal, buff and plain items, so those pickups, like one without a
        // picker, raise nothing.
        if (!ability || !picker) return;
        // The receiver gets the slot as a number: a Legendary item raises 2, together with the
        // player who took it.
        Quillory::Abilities::BaseInGameAbiltiesReceiving::S().AnyAbilityPicked.Raise(static_cast<int32_t>(ability->rarity),
                                                                                     picker);
    }).Detach();
    // The room owner throws the gems of a killed player.
    Engine::Services::Of(world).Bind<IGemThrower>(std::make_shared<PickableGemThrower>());
}

}  // namespace Quillory::Match
