/*
 * An ability pickup that a player can take only while lacking the ability of its rarity, and that
 * shows the local player which case applies. Spawn subscribes to the manager's picked event and
 * sets the arrows and particles; each later ability pickup refreshes them. Collect and OnDestroy
 * end the subscription, with subscribed_ keeping the two from removing it twice.
 */
#include "match/world/pickables/AbilityPickableItem.h"

#include "abilities/PlayerAbilitiesController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/pickables/PickableItemFields.h"
#include "match/world/pickables/PickableManager.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Quillory::Match {

void AbilityPickableItem::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<AbilityPickableItem>("AbilityPickableItem");
    BindPickableItemFields(b);
    b.Setter("rarity", [](AbilityPickableItem& c, const Engine::Json& j) { c.rarity = static_cast<AbilityRarity>(j.get<int32_t>()); })
        .Reference("ps", &AbilityPickableItem::ps)
        .Reference("upArrow", &AbilityPickableItem::upArrow)
        .Reference("downArrow", &AbilityPickableItem::downArrow);
}

void AbilityPickableItem::Awake() {
    PickableItem::Awake();
    const Links& d = world()->Statics<AbilityPickableItem>().defaults;
    // Links set before Awake win; the world's defaults fill just the empty ones.
    if (!abilityLinks.localPlayer) abilityLinks.localPlayer = d.localPlayer;
    if (!abilityLinks.skillTexture) abilityLinks.skillTexture = d.skillTexture;
}

// The rarity's number serves directly as the ability id, so enum values and ids must stay in step.
// A player without an abilities controller counts as having none.
bool AbilityPickableItem::HasAbilityInSlot(const PlayerBaseEntity& player, AbilityRarity rarity) {
    const auto* abilities = player.GetComponent<Abilities::PlayerAbilitiesController>();
    return abilities && abilities->HasAbilityId(static_cast<int32_t>(rarity));
}

void AbilityPickableItem::Spawn(int32_t id, glm::vec3 position, glm::vec3 throwTarget) {
    PickableItem::Spawn(id, position, throwTarget);
    // An item spawned again without being collected would otherwise be subscribed twice.
    Unsubscribe();
    if (PickableManager* m = PickableManager::Instance()) {
        m->AddPicked(this, &AbilityPickableItem::OnAnyPicked);
        subscribed_ = true;
    }
    // Needed even without a manager, since no event has set the arrows for this spawn yet.
    RefreshIndication();
}

bool AbilityPickableItem::CanPickUp(PlayerBaseEntity& player) { return !HasAbilityInSlot(player, rarity); }

void AbilityPickableItem::Collect(PlayerBaseEntity& player) {
    PickableItem::Collect(player);
    // A collected item no longer reacts to pickups until Spawn subscribes it again.
    Unsubscribe();
}

void AbilityPickableItem::OnDestroy() {
    // The manager was given this pointer, so the subscription must end before the object does.
    Unsubscribe();
    PickableItem::OnDestroy();
}

void AbilityPickableItem::Unsubscribe() {
    if (!subscribed_) return;
    // Cleared even when the manager is already gone, so later calls have nothing left to do.
    subscribed_ = false;
    if (PickableManager* m = PickableManager::Instance()) m->RemovePicked(this, &AbilityPickableItem::OnAnyPicked);
}

void AbilityPickableItem::OnAnyPicked(PickableItem* item, PlayerBaseEntity*) {
    // Other kinds of item leave the indication as it is.
    if (dynamic_cast<AbilityPickableItem*>(item)) RefreshIndication();
}

void AbilityPickableItem::RefreshIndication() {
    PlayerBaseEntity* local = abilityLinks.localPlayer ? abilityLinks.localPlayer() : nullptr;
    // With no local player, or a killed one, the item shows as available: particles play and the
    // up arrow is on.
    const bool full = local && !local->IsKilled() && HasAbilityInSlot(*local, rarity);
    if (auto* p = ps.Get()) {
        if (full) {
            p->Stop();
        } else {
            p->Play();
        }
    }
    if (auto* up = upArrow.Get()) up->SetEnabled(!full);
    if (auto* down = downArrow.Get()) down->SetEnabled(full);
    // The up arrow is off in this case, so its texture can wait for a later refresh.
    if (full) return;
    // The up arrow shows the skill of this slot as the battle-royale interface shows it.
    Render::MeshRenderer* up = upArrow.Get();
    const std::string texture = abilityLinks.skillTexture ? abilityLinks.skillTexture(rarity) : std::string();
    // An empty name, from the link or for want of one, keeps the texture the arrow already has.
    if (up && !texture.empty()) {
        if (auto m = up->material()) m->SetMainTexture(texture);
    }
}

}  // namespace Quillory::Match
