/*
 * Runs a pickable from its spawn to its return to the pool. Spawn places and shows the item and
 * may launch it towards its target. A touch, through the trigger or a hit in flight, goes to
 * OnTouched, which sends the collection request and starts PlayPickUp without waiting for an
 * answer. The item then flies to the collector, or vanishes at once without a pickup mover.
 * Collect is a separate step that applies the benefit, so it must not rely on the item still being
 * shown.
 */
#include "match/world/pickables/PickableItem.h"

#include <algorithm>

#include "core/pools/PoolManager.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/movers/BaseObjectMover.h"
#include "match/world/pickables/PickableItemFields.h"
#include "match/world/pickables/PickableManager.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/realtime/RealtimeClient.h"

namespace Quillory::Match {

PickableItem::Statics& PickableItem::S() { return Engine::World::Current().Statics<PickableItem>(); }

PickableItem::PickableItem() = default;
PickableItem::~PickableItem() = default;

void PickableItem::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<PickableItem>("PickableItem");
    BindPickableItemFields(b);
}

void PickableItem::Awake() {
    cachedTransform_ = transform();
    // A link set on the item itself wins; the world's default only fills an empty one.
    if (!links.blinkMarker) links.blinkMarker = world()->Statics<PickableItem>().defaults.blinkMarker;
    // The mover already subscribed to is remembered, so a repeated Awake does not add the handlers
    // twice and OnDestroy removes them from the right mover even if the field has changed.
    if (auto* m = trowMover.Get(); m && subscribedThrow_ != m) {
        m->Hit.Add(this, &PickableItem::OnThrowHit).Detach();
        m->Finished.Add(this, &PickableItem::OnThrowFinished).Detach();
        subscribedThrow_ = m;
    }
    if (auto* m = pickupMover.Get(); m && subscribedPickup_ != m) {
        m->Finished.Add(this, &PickableItem::OnPickupArrived).Detach();
        subscribedPickup_ = m;
    }
}

void PickableItem::OnEnable() {
    // A reused item has moved since its last use; without clearing, a trail could be drawn from
    // the old place to the new one.
    for (auto& t : trails) {
        if (auto* go = t.Get()) {
            if (auto* r = go->GetComponent<Particles::TrailRenderer>()) r->Clear();
        }
    }
}

void PickableItem::Start() {
    if (!throwSelf) return;
    // One client alone may ask for the spawn, or each client in the room would add its own copy.
    // The placed object is hidden and the manager's item takes its place.
    if (!Realtime::RealtimeClient::Of(*world()).IsRoomOwner()) return;
    gameObject()->SetActive(false);
    SpawnSelf();
}

void PickableItem::OnDestroy() {
    if (auto* m = subscribedThrow_.Get()) {
        m->Hit.Remove(this, &PickableItem::OnThrowHit);
        m->Finished.Remove(this, &PickableItem::OnThrowFinished);
    }
    if (auto* m = subscribedPickup_.Get()) m->Finished.Remove(this, &PickableItem::OnPickupArrived);
}

void PickableItem::SpawnSelf() {
    PickableManager* manager = PickableManager::Instance();
    if (!manager) {
        Engine::Debug::LogError("[PickableItem] no pickable manager to spawn a scene-placed item", this);
        return;
    }
    const glm::vec3 p = transform()->position();
    manager->SpawnPickable(manager->NextPickableId(), pickableType, p, p);
}

// The returned reference points into the table's vector and holds only until another type is
// added. A new type starts at -1, so its first spawn shows variant 0.
int32_t& PickableItem::SharedVariantIndex() {
    auto& table = world()->Statics<PickableItem>().variantIndex;
    for (auto& [type, index] : table) {
        if (type == pickableType) return index;
    }
    table.emplace_back(pickableType, -1);
    return table.back().second;
}

void PickableItem::SetTriggerEnabled(bool on) {
    if (auto* t = pickupTrigger.Get()) t->SetEnabled(on);
}

void PickableItem::Spawn(int32_t id, glm::vec3 position, glm::vec3 throwTarget) {
    isSpawned_ = true;
    id_ = id;
    transform()->SetPosition(position);
    throwTarget_ = throwTarget;
    gameObject()->SetActive(true);
    if (!visualVariants.empty()) {
        int32_t& index = SharedVariantIndex();
        const auto count = static_cast<int32_t>(visualVariants.size());
        if (index >= 0 && index < count) {
            if (auto* v = visualVariants[static_cast<size_t>(index)].Get()) v->SetActive(false);
        }
        // The index belongs to the type, so successive spawns of different items walk through the
        // variants: with three of them it goes -1, 0, 1, 2, 0.
        index = index + 1 >= count ? 0 : index + 1;
        shownVariant_ = index;
        if (auto* v = visualVariants[static_cast<size_t>(index)].Get()) v->SetActive(true);
    }
    if (auto* m = trowMover.Get()) {
        // The trigger stays off in flight, when touches come from the mover's Hit event. It goes
        // off before the launch, so that OnThrowFinished has the last word and turns it on.
        SetTriggerEnabled(false);
        m->Launch(position, throwTarget, -1.0f, -1.0f);
    } else {
        SetTriggerEnabled(true);
    }
    if (auto* m = pickupMover.Get()) m->Stop();
}

void PickableItem::OnThrowFinished() { SetTriggerEnabled(true); }

void PickableItem::OnThrowHit(const Engine::RaycastHit& hit) { OnTouched(hit.collider.Get()); }

void PickableItem::OnTriggerEnter(Engine::Collider* other) {
    if (auto* t = pickupTrigger.Get(); t && t->enabled()) OnTouched(other);
}

void PickableItem::OnTouched(Engine::Collider* collider) {
    if (!collider) return;
    InGameTargets* targets = InGameTargets::Instance();
    CombatConstructionSystem::IDamageable* target = targets ? targets->GetDamageableByCollider(collider) : nullptr;
    auto* player = dynamic_cast<PlayerBaseEntity*>(target);
    // Each client asks only for its own living player. CanPickUp lets a derived item refuse, and a
    // refused player does not stop the throw.
    if (player && player->IsMine() && !player->IsKilled() && CanPickUp(*player)) {
        if (auto* m = trowMover.Get()) m->Stop();
        SetTriggerEnabled(true);
        // The request goes out first, because without a pickup mover PlayPickUp returns the item
        // to the pool before it comes back.
        if (PickableManager* manager = PickableManager::Instance()) manager->RequestCollect(*this, player->PlayerId());
        PlayPickUp(*player);
        return;
    }
    // Triggers and damageable objects, other players among them, let the item fly on; what is left
    // is solid scenery.
    if (collider->isTrigger() || target) return;
    // A wall or an obstacle ends the throw where the item is.
    throwTarget_ = transform()->position();
    if (auto* m = trowMover.Get()) m->Stop();
    SetTriggerEnabled(true);
}

void PickableItem::PlayPickUp(PlayerBaseEntity& player) {
    collector_ = &player;
    PlayParticle(particleOnPickUp, nullptr, transform()->position());
    BaseObjectMover* mover = pickupMover.Get();
    // With no flight to wait for, the closing effects and the return to the pool follow at once;
    // otherwise OnPickupArrived does both.
    if (!mover) {
        ShowAfterPickUpEffects(&player);
        ReturnToPool();
        return;
    }
    SetTriggerEnabled(false);
    Engine::Transform* main = player.mainTransform();
    const glm::vec3 to = main ? main->position() : player.transform()->position();
    mover->Launch(transform()->position(), to, -1.0f, -1.0f);
    mover->HomingTarget = main ? main : player.transform();
}

void PickableItem::OnPickupArrived() {
    // The collector may be gone by the time the item arrives; the effect at the item's place is
    // then still played, and the player's effects are skipped.
    ShowAfterPickUpEffects(collector_.Get());
    ReturnToPool();
}

void PickableItem::ShowAfterPickUpEffects(PlayerBaseEntity* player) {
    PlayParticle(particleAfterPickUp, nullptr, transform()->position());
    if (!player) return;
    Engine::Transform* main = player->mainTransform();
    if (!main) main = player->transform();
    PlayParticle(playerParticleAfterPickUp, main, main->position());
    if (blinkPlayerMarker && links.blinkMarker) {
        links.blinkMarker(*player, blinkPlayerMarkerColor, blinkPlayerMarkerTime, blinkPlayerMarkerStayTime);
    }
}

void PickableItem::PlayParticle(Core::PoolItemDealer& source, Engine::Transform* parent, glm::vec3 point) {
    if (source.IsEmpty()) return;
    Engine::GameObject* go = source.Take(parent);
    if (!go) return;
    go->transform()->SetPosition(point);
    go->SetActive(true);
    float duration = 0.0f;
    if (auto* ps = go->GetComponent<Particles::ParticleSystem>()) {
        ps->Play();
        duration = ps->main.duration;
    }
    // A particle of 2 seconds goes back after 3, and an object without a particle system after 1.
    if (Core::PoolManager* pools = Core::PoolManager::Instance()) pools->ReturnDelayed(source, go, duration + 1.0f);
}

void PickableItem::ReturnToPool() {
    isSpawned_ = false;
    Core::PoolManager* pools = Core::PoolManager::Instance();
    if (!pools) {
        gameObject()->SetActive(false);
        return;
    }
    pools->ReturnToPool(PickableManager::PoolName(pickableType), gameObject());
    // An item that is not from a pool (scene-placed) just goes away.
    if (gameObject()->activeSelf() && !pools->IsFree(PickableManager::PoolName(pickableType), gameObject())) {
        gameObject()->SetActive(false);
    }
}

// Only the collector's own client applies the benefit, which keeps it from being given once per
// client; OnPicked follows everywhere for what all should see.
void PickableItem::Collect(PlayerBaseEntity& player) {
    collector_ = &player;
    if (player.IsMine()) ApplyToLocalCollector(player);
    OnPicked(player);
}

// The defaults let everyone take the item and do nothing more; HealBonus and BuffBonus override
// the two hooks below.
bool PickableItem::CanPickUp(PlayerBaseEntity&) { return true; }
void PickableItem::ApplyToLocalCollector(PlayerBaseEntity&) {}
void PickableItem::OnPicked(PlayerBaseEntity&) {}

}  // namespace Quillory::Match
