/*
 * Turns the trigger events of a box into enter and leave reports to a linked trap. With
 * checkCenterInCollider off, OnTriggerEnter reports at first contact; with it on, OnTriggerStay
 * tests the entity's position until it counts, then holds it in tracked_ until an exit, its death
 * or the teardown calls Forget.
 */
#include "match/world/traps/SceneTrapDamageCollider.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/traps/BaseSceneTrap.h"
#include "match/world/traps/BoxTriggerBounds.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"

namespace Quillory::Match {

void SceneTrapDamageCollider::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SceneTrapDamageCollider>("SceneTrapDamageCollider")
        .Reference("trap", &SceneTrapDamageCollider::trap)
        .Field("checkCenterInCollider", &SceneTrapDamageCollider::checkCenterInCollider);
}

void SceneTrapDamageCollider::Awake() {
    playerLayer_ = Engine::LayerMask::NameToLayer("Player");
    box_ = GetComponent<Engine::BoxCollider>();
}

// Yields null for a collider that belongs to no known player entity or to one controlled by
// another client, so callers need a single null check.
PlayerBaseEntity* SceneTrapDamageCollider::MyEntity(Engine::Collider* other) const {
    auto* targets = InGameTargets::Of(*world());
    if (!targets || !other) return nullptr;
    auto* e = dynamic_cast<PlayerBaseEntity*>(targets->GetDamageableByCollider(other));
    return e && e->IsMine() ? e : nullptr;
}

void SceneTrapDamageCollider::OnTriggerEnter(Engine::Collider* other) {
    if (checkCenterInCollider) return;
    PlayerBaseEntity* e = MyEntity(other);
    if (e && trap) trap->OnMyPlayerOrBotInDamageCollider(true, e);
}

void SceneTrapDamageCollider::OnTriggerStay(Engine::Collider* other) {
    // While an entity is tracked the whole test is skipped, so the trap gets one enter report
    // instead of one per stay event.
    if (!checkCenterInCollider || !other || tracked_) return;
    // The cheap layer test spares the registry lookup for other colliders.
    if (other->gameObject()->layer() != playerLayer_) return;
    PlayerBaseEntity* e = MyEntity(other);
    if (!e || e->IsKilled()) return;
    Engine::Transform* t = e->mainTransform();
    if (!t || !BoxTriggerBounds::Over(box_.Get(), t->position())) return;
    if (trap) trap->OnMyPlayerOrBotInDamageCollider(true, e);
    tracked_ = e;
    // The callback holds a bare this, so it must be removed before the collider goes; OnDestroy
    // does that through Forget.
    e->AddKilled(Engine::EventKey::Of(this), [this](const std::string&) { Forget(); });
}

void SceneTrapDamageCollider::OnTriggerExit(Engine::Collider* other) {
    PlayerBaseEntity* e = MyEntity(other);
    if (e && trap) trap->OnMyPlayerOrBotInDamageCollider(false, e);
    // Whichever locally controlled entity left, the tracked one is forgotten.
    if (tracked_) Forget();
}

// Clears the tracking without reporting a leave to the trap. Afterwards OnTriggerStay may pick up
// an entity again.
void SceneTrapDamageCollider::Forget() {
    if (PlayerBaseEntity* e = tracked_.Get()) e->RemoveKilled(Engine::EventKey::Of(this));
    tracked_ = nullptr;
}

}  // namespace Quillory::Match
