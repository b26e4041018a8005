/*
 * Adapts the local player's entity to a bot: animation, buff and placement callbacks take effect
 * only while the bot's controller reports it as its own. Shots go straight to the controller's
 * target, and ammunition setup is passed to the controller.
 */
#include "bots/BotLocalPlayerEntity.h"

#include "bots/BaseBotAIController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseWeapon.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace BotAI {

BotLocalPlayerEntity::Statics& BotLocalPlayerEntity::S() {
    return Engine::World::Current().Statics<BotLocalPlayerEntity>();
}

BotLocalPlayerEntity::BotLocalPlayerEntity() = default;
BotLocalPlayerEntity::~BotLocalPlayerEntity() = default;

void BotLocalPlayerEntity::Awake() {
    // A hook set on this component wins; the world's default only fills an empty one.
    if (!links.directHit) links.directHit = S().defaults.directHit;
    LocalPlayerEntity::Awake();
}

bool BotLocalPlayerEntity::IsMine() const {
    const BaseBotAIController* c = controller_.Get();
    // Without a controller the answer is false, which turns the guarded callbacks into no-ops.
    return c && c->IsMine();
}

void BotLocalPlayerEntity::SubscribeAnimationEvents() {
    LocalPlayerEntity::SubscribeAnimationEvents();
    // Repeated subscriptions keep the first target finder.
    if (targetFinder_) return;
    targetFinder_ = std::make_unique<Quillory::Match::BotTargetFinder>();
    targetFinder_->Init(entity.Get());
}

void BotLocalPlayerEntity::OnBuffChanged(const std::string& receiverId, BuffType type, bool on) {
    (void)on;
    // Buff events name their receiver, so those for other players are dropped here.
    if (!IsMine() || !entity || receiverId != entity->PlayerId()) return;
    if (type == BuffType::AmmoForShoot || type == BuffType::ReloadSpeed) RefreshAmmo();
}

void BotLocalPlayerEntity::OnPreShoot() {
    if (IsMine()) LocalPlayerEntity::OnPreShoot();
}

void BotLocalPlayerEntity::OnShoot() {
    if (!IsMine() || !entity) return;
    // With no hook set, the direct hit goes ahead.
    if (links.directHit && !links.directHit()) return;
    // The bot's weapon hits its controller's target directly, with the ammunition refilled.
    if (ammo) ammo->SetFull();
    entity->SetInAttack(false);
    // IsMine above has already shown that controller_ is set.
    if (Quillory::Match::BaseWeapon* w = entity->Weapon()) w->Attack(controller_->Target());
}

void BotLocalPlayerEntity::OnShootEnded() {
    if (IsMine()) LocalPlayerEntity::OnShootEnded();
}

void BotLocalPlayerEntity::PlaceAt(glm::vec3 position, glm::quat rotation) {
    if (IsMine()) LocalPlayerEntity::PlaceAt(position, rotation);
}

void BotLocalPlayerEntity::ResetAmmo() {
    // Differs from RefreshAmmo only in the flag given to SetupAmmo.
    if (controller_) controller_->SetupAmmo(false);
}

void BotLocalPlayerEntity::RefreshAmmo() {
    if (controller_) controller_->SetupAmmo(true);
}

void BotLocalPlayerEntity::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BotLocalPlayerEntity>("BotLocalPlayerEntity");
}

}  // namespace BotAI
