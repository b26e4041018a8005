/*
 * Connects an entity's attack, placement, reset and buff events to handlers that drive its weapon
 * and ammunition. Awake finds the components and, while the entity is not yet initialized, defers
 * the subscriptions to its Initialized event. From then on the view's pre-shoot, shoot and
 * shoot-ended moments move the entity's in-attack and shooting flags, together with the
 * attack-cycle flag that the player controller reads before it lets a shot start.
 */
#include "match/player/control/LocalPlayerEntity.h"

#include "abilities/BuffsManager.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseWeapon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void LocalPlayerEntity::Awake() {
    if (!entity) entity = GetComponent<PlayerBaseEntity>();
    if (!ammo) ammo = GetComponent<AmmoController>();
    if (entity && !entity->IsInitialized()) {
        // The lambda makes a virtual call, so a derived override runs. The key names the method as
        // well as the object, which sets this handler apart from those added under the plain
        // object key.
        entity->Initialized.Add(Engine::EventKey::Of(this, &LocalPlayerEntity::SubscribeAnimationEvents),
                                [this] { SubscribeAnimationEvents(); }).Detach();
    }
}

void LocalPlayerEntity::SubscribeAnimationEvents() {
    if (!entity || subscribed_) return;
    // Set before the handlers are added, so a repeated call adds no second set.
    subscribed_ = true;
    const auto key = Engine::EventKey::Of(this);
    if (PlayerCharacterView* view = entity->characterView.Get()) {
        view->PreShootMoment.Add(key, [this] { OnPreShoot(); }).Detach();
        view->ShootMoment.Add(key, [this] { OnShootMoment(); }).Detach();
        view->ShootEnded.Add(key, [this] { OnShootEnded(); }).Detach();
    }
    entity->Notified.Add(key, [this] { MarkAttackCycleFinished(); }).Detach();
    entity->PositionSet.Add(key, [this](glm::vec3 p, glm::quat r) { PlaceAt(p, r); }).Detach();
    entity->ResetDone.Add(key, [this] { Reset(); }).Detach();
    Abilities::BuffsManager::Of(*world()).BuffChanged().Add(
        key, [this](const std::string& receiverId, BuffType type, bool on) { OnBuffChanged(receiverId, type, on); }).Detach();
    entity->Initialized.Remove(Engine::EventKey::Of(this, &LocalPlayerEntity::SubscribeAnimationEvents));
}

void LocalPlayerEntity::Unsubscribe() {
    if (!subscribed_ || !entity) return;
    const auto key = Engine::EventKey::Of(this);
    if (PlayerCharacterView* view = entity->characterView.Get()) {
        view->PreShootMoment.Remove(key);
        view->ShootMoment.Remove(key);
        view->ShootEnded.Remove(key);
    }
    Abilities::BuffsManager::Of(*world()).BuffChanged().Remove(key);
    subscribed_ = false;
}

void LocalPlayerEntity::OnDestroy() {
    Unsubscribe();
}

void LocalPlayerEntity::OnPreShoot() {
    // The in-attack test stops a second pre-shoot moment from preparing the weapon again during
    // the same attack.
    if (!entity || !entity->IsMine() || !entity->IsShooting() || entity->IsInAttack()) return;
    entity->SetInAttack(true);
    if (BaseWeapon* w = entity->Weapon()) w->PreShoot();
}

void LocalPlayerEntity::OnShootMoment() {
    if (entity && entity->IsShooting()) OnShoot();
}

void LocalPlayerEntity::OnShootEnded() {
    if (!entity) return;
    // When the ammunition refuses another shot, shooting ends here, and the attack cycle, which
    // starts only while the entity shoots, does not begin again.
    if (ammo && !ammo->CanShoot()) entity->SetShooting(false);
    entity->SetInAttack(false);
    attackCycleFinished_ = true;
    entity->RaiseEndShootAtTarget();
    if (BaseWeapon* w = entity->Weapon()) w->Clear();
}

void LocalPlayerEntity::Reset() {
    if (ammo) ammo->Reset();
}

void LocalPlayerEntity::PlaceAt(glm::vec3 position, glm::quat rotation) {
    transform()->SetPosition(position);
    transform()->SetRotation(rotation);
}

void LocalPlayerEntity::StopShooting() {
    if (!entity) return;
    entity->SetShooting(false);
    entity->SetInAttack(false);
    // An attack cut off before its shot has already run PreShoot on the weapon, so that
    // preparation is called off too.
    if (BaseWeapon* w = entity->Weapon()) w->StopPreShoot();
}

}  // namespace Quillory::Match
