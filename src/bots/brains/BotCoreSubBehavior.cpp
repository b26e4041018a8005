#include "bots/brains/BotCoreSubBehavior.h"

#include "bots/BaseBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotParameters.h"
#include "bots/brains/BotBrainCore.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace BotAI {

BaseBotAIController* BotCoreSubBehavior::CoreController() const { return core_ ? core_->ModeController() : nullptr; }

float BotCoreSubBehavior::Now() const { return Engine::Time::time(); }
float BotCoreSubBehavior::DeltaTime() const { return Engine::Time::deltaTime(); }

BotCoreSubBehavior::PlayerBaseEntity* BotCoreSubBehavior::BotEntity() const {
    const BaseBotAIController* c = CoreController();
    return c ? c->Entity() : nullptr;
}

glm::vec3 BotCoreSubBehavior::BotPosition() const {
    const PlayerBaseEntity* e = BotEntity();
    return e ? e->transform()->position() : glm::vec3(0.0f);
}

glm::vec3 BotCoreSubBehavior::PositionOf(ITargetable* target) {
    auto* d = target ? target->Damageable() : nullptr;
    Engine::Transform* t = d ? d->mainTransform() : nullptr;
    return t ? t->position() : (target ? target->AimPoint() : glm::vec3(0.0f));
}

float BotCoreSubBehavior::SqrDistance(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

bool BotCoreSubBehavior::IsPlayer(ITargetable* target) { return dynamic_cast<PlayerBaseEntity*>(target) != nullptr; }

bool BotCoreSubBehavior::IsMob(ITargetable* target) const {
    if (!target || IsPlayer(target)) return false;
    const BaseBotAIController* c = CoreController();
    const BotParameters* params = c ? c->Parameters() : nullptr;
    return params && params->Facts(target).isMob;
}

void BotCoreSubBehavior::SubscribeToFight() {
    BaseBotAIController* c = CoreController();
    if (!c) return;
    const Engine::EventKey key = Engine::EventKey::Of(this);
    fightHandlers_.push_back(c->SecondaryTargetKilled.Add(
        key, [this](CombatConstructionSystem::IDamageable* d) { OnSecondaryTargetKilled(d); }));
    fightHandlers_.push_back(c->ShotAt.Add(key, [this](IDamageDealer* d) { OnShotAt(d); }));
    fightHandlers_.push_back(c->AboutToBeShotAt.Add(key, [this](IDamageDealer* d) { OnAboutToBeShot(d); }));
    PlayerBaseEntity* e = c->Entity();
    if (Quillory::Match::BaseWeapon* w = e ? e->Weapon() : nullptr)
        fightHandlers_.push_back(w->Attacked.Add(key, [this](ITargetable* t) { OnWeaponHit(t); }));
}

bool BotCoreSubBehavior::MagazineFull() const {
    const BaseBotAIController* c = CoreController();
    const auto* local = c ? c->BotLocalPlayer() : nullptr;
    const auto* ammo = local ? local->ammo.Get() : nullptr;
    return !ammo || ammo->IsFull();
}

bool BotCoreSubBehavior::MagazineCanFire() const {
    const BaseBotAIController* c = CoreController();
    const auto* local = c ? c->BotLocalPlayer() : nullptr;
    const auto* ammo = local ? local->ammo.Get() : nullptr;
    return !ammo || ammo->CanShoot();
}

}  // namespace BotAI
