/*
 * Heals the collector on the collector's own client and shows the healing effect wherever Collect
 * runs, while extra particle objects are switched on at Spawn and off at PlayPickUp.
 */
#include "match/world/pickables/HealBonus.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/pickables/PickableItemFields.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

void HealBonus::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<HealBonus>("HealBonus");
    BindPickableItemFields(b);
    b.Field("healProportion", &HealBonus::healProportion).Field("healValue", &HealBonus::healValue);
    BindObjectList<HealBonus>(b, "additionalParticles", &HealBonus::additionalParticles);
}

void HealBonus::SetParticlesActive(bool on) {
    for (auto& p : additionalParticles) {
        if (auto* go = p.Get()) go->SetActive(on);
    }
}

void HealBonus::Spawn(int32_t id, glm::vec3 position, glm::vec3 throwTarget) {
    SetParticlesActive(true);
    PickableItem::Spawn(id, position, throwTarget);
}

void HealBonus::PlayPickUp(PlayerBaseEntity& player) {
    // Switched off first, as the base call returns the item to its pool at once when it has no
    // pickup mover.
    SetParticlesActive(false);
    PickableItem::PlayPickUp(player);
}

void HealBonus::ApplyToLocalCollector(PlayerBaseEntity& player) {
    // A proportion above 0 wins over the fixed amount: 0.3 of a maximum of 2000 heals 600, and
    // healValue is not used.
    if (healProportion > 0.0f) {
        player.Heal(healProportion * player.MaxHealth());
    } else {
        player.Heal(healValue);
    }
}

void HealBonus::OnPicked(PlayerBaseEntity& player) {
    PickableItem::OnPicked(player);
    player.ShowEffect(PlayerEffectType::Healing, 0);
}

}  // namespace Quillory::Match
