/*
 * Fires the local player's weapon and keeps the ammunition setup in step with the player's stats.
 * The first subscription sets the ammunition up through the controller with keepFill off, and a
 * buff that changes shot cost or reload speed repeats the setup with keepFill on.
 */
#include "match/player/control/MyLocalPlayerEntity.h"

#include "match/player/control/PlayerController.h"
#include "match/player/entity/BuffType.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseWeapon.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void MyLocalPlayerEntity::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MyLocalPlayerEntity>("MyLocalPlayerEntity");
}

void MyLocalPlayerEntity::SubscribeAnimationEvents() {
    LocalPlayerEntity::SubscribeAnimationEvents();
    OnAmmoSetup();
}

void MyLocalPlayerEntity::OnShoot() {
    if (ammo) ammo->SpendShot();
    entity->SetInAttack(false);
    // The cycle stays open until OnShootEnded or a move marks it finished; meanwhile the
    // controller's CanShoot needs a target and asks the ammunition.
    attackCycleFinished_ = false;
    if (BaseWeapon* w = entity->Weapon()) w->Attack(entity->CurrentTarget());
}

void MyLocalPlayerEntity::OnAmmoSetup() {
    if (controller) controller->SetupAmmo(false);
}

void MyLocalPlayerEntity::OnAmmoStatsChanged() {
    if (controller) controller->SetupAmmo(true);
}

void MyLocalPlayerEntity::OnBuffChanged(const std::string& receiverId, BuffType type, bool) {
    if (!entity || !entity->IsLocalPlayer() || receiverId != entity->PlayerId() || !entity->IsMine()) return;
    if (type == BuffType::AmmoForShoot || type == BuffType::ReloadSpeed) OnAmmoStatsChanged();
}

}  // namespace Quillory::Match
