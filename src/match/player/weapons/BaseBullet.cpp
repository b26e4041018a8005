#include "match/player/weapons/BaseBullet.h"

#include "combat/projectiles/IBulletVisualSettings.h"
#include "combat/projectiles/ICombatShooterSources.h"
#include "platform/engine/Cast.h"
#include "platform/engine/RaiseFor.h"
#include "platform/engine/Resources.h"

#include <glm/gtx/norm.hpp>

#include "combat/CombatLinks.h"
#include "combat/ICombatPlayerEntity.h"
#include "matchbase/CombatBulletEvents.h"
#include "match/player/network/BulletEvents.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/DamageParams.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/PropEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "abilities/DotsController.h"
#include "core/pools/PoolManager.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/player/weapons/BulletComponentDamageMultiplier.h"
#include "match/movers/BaseObjectMover.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "combat/CombatUnit.h"
#include "core/tools/CommonUtils.h"
#include "matchbase/IRegisteredUnits.h"
#include <algorithm>

namespace Quillory::Match {

void BaseBullet::Register(Engine::ComponentRegistry& registry) { RegisterBulletFields<BaseBullet>(registry, "BaseBullet"); }

BaseBullet::Extras& BaseBullet::MadeExtras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

BaseBullet::Statics& BaseBullet::S() { return Engine::World::Current().Statics<BaseBullet>(); }

void BaseBullet::SetPoolSource(Core::PoolType type, std::string recordName) {
    if (!poolSource_) poolSource_ = std::make_unique<PoolSource>();
    poolSource_->type = type;
    poolSource_->record = std::move(recordName);
}

float BaseBullet::DamageByDistance(float damage, float d) const {
    if (d < internalDamageRadius * internalDamageRadius) return damage;
    const float f = 1.0f - std::min(1.0f, d / (damageRadius * damageRadius *
                                               (1.0f - damagleMiltiplierInternalRadiusToRadius)));
    return damage * f;
}

float BaseBullet::MultipliedDamage(float amount) const {
    for (auto* m : gameObject()->GetComponents<BulletComponentDamageMultiplier>()) amount *= m->Multiplier();
    return amount;
}

// The extras are made while the template is read, not when its references resolve, so that their
// dealers wait for preparation in the order of the template's fields.
void BaseBullet::DeferMover(BaseBullet& bullet, const Engine::Json& path) {
    bullet.MadeExtras();
    Engine::Resources::Current().DeferReference(
        &bullet, path.get<std::string>(),
        [](Engine::Component& owner, Engine::Object* target) {
            static_cast<BaseBullet&>(owner).extras_->objectMover = dynamic_cast<BaseObjectMover*>(target);
        },
        Engine::ReferenceKind<BaseObjectMover>());
}

void BaseBullet::DeferLook(BaseBullet& bullet, const Engine::Json& path, bool teammate) {
    bullet.MadeExtras();
    Engine::Resources::Current().DeferReference(
        &bullet, path.get<std::string>(),
        [teammate](Engine::Component& owner, Engine::Object* target) {
            Extras& e = *static_cast<BaseBullet&>(owner).extras_;
            (teammate ? e.temmeateVisualObject : e.enemyVisualObject) = Engine::Cast<Engine::Component>(target);
        },
        [](Engine::GameObject* go) -> Engine::Object* {
            for (auto* c : go->GetComponents<Engine::Component>())
                if (Engine::Cast<CombatConstructionSystem::IBulletVisualSettings>(c)) return c;
            return nullptr;
        });
}

const CombatConstructionSystem::ICombatShooterSources* BaseBullet::Shooter() const {
    // The cast table answers by the owner's type, so no per-bullet copy of the answer is kept.
    return Engine::Cast<const CombatConstructionSystem::ICombatShooterSources>(Owner());
}

void BaseBullet::SetupVisuals() {
    const auto* shooter = Shooter();
    const bool localTeam = shooter && shooter->IsLocalTeam();
    if (auto* enemy = Engine::Cast<CombatConstructionSystem::IBulletVisualSettings>(EnemyLook()))
        enemy->SetActive(!localTeam, localTeam);
    if (auto* mate = Engine::Cast<CombatConstructionSystem::IBulletVisualSettings>(TeammateLook()))
        mate->SetActive(localTeam, !localTeam);
}

void BaseBullet::Launch(float damage, float speed, float range, glm::vec3 start, glm::vec3 aim,
                        IDamageDealer* owner, bool ownerOnly) {
    damage_ = damage;
    speed_ = speed;
    range_ = range;
    owner_ = owner;
    ownerOnly_ = ownerOnly;
    travelled_ = 0;
    stoppedByRemoteHit_ = false;
    hitEffectsPlayed_ = false;
    // A pooled bullet's effects of an earlier flight may be in someone else's hands by now.
    if (extras_) {
        extras_->shownDestroyEffect = nullptr;
        extras_->shownTargetHitEffect = nullptr;
    }
    launchTime_ = Engine::Time::time();
    ++launches_;
    glm::vec3 d = aim - start;
    d.y = 0;
    direction_ = glm::length2(d) > 0 ? glm::normalize(d) : glm::vec3(0, 0, 1);
    transform()->SetPosition(start);
    flying_ = true;
    gameObject()->SetActive(true);
    SetupVisuals();
    if (BaseObjectMover* mover = ObjectMover()) {
        Unsubscribe();
        mover->Hit.Add(this, &BaseBullet::OnMoverHit).Detach();
        mover->Finished.Add(this, &BaseBullet::OnMoverFinished).Detach();
        mover->Launch(start, aim, speed, range);
    }
    (void)Engine::RaiseFor(*this, Launched);
}

void BaseBullet::Unsubscribe() {
    if (BaseObjectMover* mover = ObjectMover()) {
        while (mover->Hit.Remove(this, &BaseBullet::OnMoverHit)) {
        }
        while (mover->Finished.Remove(this, &BaseBullet::OnMoverFinished)) {
        }
    }
}

bool BaseBullet::IsEnded() const { return !flying_ && launches_ > 0 && !gameObject()->activeSelf(); }

BaseBullet::IDamageDealer* BaseBullet::Owner() const {
    return owner_.Get();
}

void BaseBullet::Stop() {
    if (!flying_) return;
    flying_ = false;
    endedAt_ = Engine::Time::time();
    Unsubscribe();
    if (BaseObjectMover* mover = ObjectMover()) mover->Stop();
    Core::CoroutineRunner::StopAndClear(stopOnHit_);
    // The shown look goes off (enemy first, else the local team's).
    auto* enemy = Engine::Cast<CombatConstructionSystem::IBulletVisualSettings>(EnemyLook());
    auto* mate = Engine::Cast<CombatConstructionSystem::IBulletVisualSettings>(TeammateLook());
    if (enemy && enemy->IsActive()) {
        enemy->SetActive(false, false);
    } else if (mate && mate->IsActive()) {
        mate->SetActive(false, false);
    }
    if (!Engine::RaiseFor(*this, Ended, this)) return;
    if (!Engine::RaiseFor(*this, BulletEvents::Of(*world()).BulletEnded, this)) return;
    gameObject()->SetActive(false);
    Release();
}

// A pooled bullet goes back a while after its end (its last look fades meanwhile).
void BaseBullet::Release() {
    if (!IsPooled()) return;
    const uint32_t launch = launches_;
    Engine::Ref<BaseBullet> self(this);
    auto back = [self, launch] {
        BaseBullet* b = self.Get();
        if (!b || b->flying_ || b->launches_ != launch) return;
        b->weapon_ = nullptr;
        b->owner_ = nullptr;
        if (!Engine::RaiseFor(*b, BulletEvents::Of(*b->world()).BulletReleased, b)) return;
        if (Core::PoolManager* m = Core::PoolManager::Instance())
            m->ReturnToPool(b->poolSource_->type, b->poolSource_->record, b->gameObject());
    };
    if (Core::CoroutineRunner::Instance()) {
        Core::CoroutineRunner::RunAfterDelay(kReleaseDelay, back);
    } else {
        back();
    }
}

// The shooter's client reported a hit on the target: the copy keeps flying until it has come as far
// as the target (0.12 s at most), then ends on the target's spot with the hit's effects.
void BaseBullet::StopOnHit(ITargetable* target) {
    for (auto* shown : {ShownDestroyEffect(), ShownTargetHitEffect()}) {
        if (shown) shown->SetActive(false);
    }
    if (!flying_ || stopOnHit_.IsRunning()) return;
    stoppedByRemoteHit_ = true;
    Engine::Ref<Engine::Component> targetObject(Engine::Cast<Engine::Component>(target));
    const float deadline = Engine::Time::time() + 0.12f;
    // The wait runs on the world's runner: the bullet's own object is switched off when it ends.
    if (StopOnHitReached(target, targetObject, deadline) || !Core::CoroutineRunner::Instance()) {
        FinishStopOnHit(targetObject ? target : nullptr);
        return;
    }
    stopOnHit_ = Core::CoroutineRunner::Start(StopOnHitRoutine(this, launches_, targetObject, target, deadline));
}

bool BaseBullet::StopOnHitReached(ITargetable* target, const Engine::Ref<Engine::Component>& targetObject,
                                  float deadline) const {
    // A target that is not an object cannot be watched across frames.
    if (!target || !targetObject) return true;
    IDamageDealer* owner = Owner();
    IDamageable* d = target->Damageable();
    Engine::Transform* to = d ? d->mainTransform() : nullptr;
    Engine::Transform* from = owner ? owner->mainTransform() : nullptr;
    if (!to || !from || !flying_ || Engine::Time::time() > deadline) return true;
    const glm::vec3 toBullet = transform()->position() - from->position();
    return glm::length2(to->position() - from->position()) <= toBullet.x * toBullet.x + toBullet.z * toBullet.z;
}

Engine::Routine BaseBullet::StopOnHitRoutine(Engine::Ref<BaseBullet> self, uint32_t launch,
                                             Engine::Ref<Engine::Component> targetObject, ITargetable* target,
                                             float deadline) {
    while (self && self->launches_ == launch && !self->StopOnHitReached(target, targetObject, deadline)) {
        co_await Engine::NextFrame{};
    }
    BaseBullet* b = self.Get();
    // A hit reported by the mover meanwhile has ended the flight as usual.
    if (!b || b->launches_ != launch || !b->flying_) co_return;
    b->stopOnHit_ = {};
    b->FinishStopOnHit(targetObject ? target : nullptr);
}

// Ends on the target's spot at the bullet's own height, with no damage and no hit event.
void BaseBullet::FinishStopOnHit(ITargetable* target) {
    IDamageable* d = target ? target->Damageable() : nullptr;
    if (Engine::Transform* at = d ? d->mainTransform() : nullptr) {
        const glm::vec3 p = at->position();
        transform()->SetPosition({p.x, transform()->position().y, p.z});
    }
    PlayHitEffects(true, nullptr);
    Stop();
}

void BaseBullet::PlayHitEffects(bool damaged, const Engine::RaycastHit* hit) {
    if (hitEffectsPlayed_) return;
    hitEffectsPlayed_ = damaged;
    HitEffects(hit);
}

void BaseBullet::HitEffects(const Engine::RaycastHit* hit) {
    const Engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
    const glm::vec3 point = collider ? hit->point : transform()->position();
    Engine::GameObject* effect = nullptr;
    if (!collider) {
        effect = ShowDestroyEffect(point);
    } else if (CombatConstructionSystem::CombatLinks::DamageableByCollider(collider)) {
        effect = ShowTargetHitEffect(point);
    } else {
        const std::string layer = Engine::LayerMask::LayerToName(collider->gameObject()->layer());
        const bool ignored = extras_ && std::find(extras_->ingoreLayerForShowDestroyEffect.begin(),
                                                  extras_->ingoreLayerForShowDestroyEffect.end(),
                                                  layer) != extras_->ingoreLayerForShowDestroyEffect.end();
        if (!ignored) effect = ShowDestroyEffect(point);
    }
    if (effect) {
        Engine::Transform* t = effect->transform();
        if (!collider) {
            t->SetPosition(transform()->position());
        } else {
            t->SetRotation(Core::CommonUtils::LookRotationOr(hit->normal, t->rotation()));
        }
        if (playEffectOnGround) {
            const glm::vec3 from = transform()->position() + glm::vec3(0, 1, 0);
            for (const auto& down : Engine::Physics::RaycastAll(from, glm::vec3(0, -1, 0), 100.0f)) {
                const Engine::Collider* c = down.collider.Get();
                if (c && c->gameObject()->tag() == "Ground") {
                    t->SetPosition(down.point + glm::vec3(0, 0.05f, 0));
                    break;
                }
            }
            t->SetRotation(glm::quat(1, 0, 0, 0));
        }
    }
    if (damageRadius >= 0) {
        const auto* unit = Engine::Cast<const CombatConstructionSystem::CombatUnit>(Owner());
        auto& links = world()->Statics<BaseBullet>().links;
        if (unit && unit->IsLocalPlayer() && links.shakeCamera) links.shakeCamera();
    }
}

Engine::GameObject* BaseBullet::ShowEffect(Core::PoolItemDealer* source) {
    IDamageDealer* owner = Owner();
    auto& links = world()->Statics<BaseBullet>().links;
    if (owner && playEffectOnGround && Engine::Cast<CombatConstructionSystem::ICombatPlayerEntity>(owner) &&
        links.isAbilityActive && links.isAbilityActive(*owner, "NapalmFire")) {
        Engine::Debug::Log("Skipped show destoy effect");
        return nullptr;
    }
    if (!source) return nullptr;
    if (damageRadius < 0) return source->PlayEffect(nullptr);
    // An area bullet's effect is started with its damage radius, so it can draw its reach.
    return source->PlayEffect(nullptr, std::nullopt, {damageRadius});
}

Engine::GameObject* BaseBullet::ShowDestroyEffect(glm::vec3 point) {
    Engine::GameObject* go = ShowEffect(extras_ ? &extras_->destroyEffect : nullptr);
    if (go && point != glm::vec3(0.0f)) go->transform()->SetPosition(point);
    if (extras_) extras_->shownDestroyEffect = go;
    return go;
}

Engine::GameObject* BaseBullet::ShowTargetHitEffect(glm::vec3 point) {
    Engine::GameObject* go = ShowEffect(extras_ ? &extras_->propsHitEffect : nullptr);
    if (go && point != glm::vec3(0.0f)) go->transform()->SetPosition(point);
    if (extras_) extras_->shownTargetHitEffect = go;
    return go;
}

// At the end of the frame, so that a target this hit killed gets no damage effect.
void BaseBullet::ShowDamageEffect(IDamageable* target, glm::vec3 point) {
    if (!extras_ || extras_->applyDamageEffect.IsEmpty()) return;
    Engine::Ref<Engine::Component> targetObject(Engine::Cast<Engine::Component>(target));
    if (!targetObject) return;
    Engine::Ref<BaseBullet> self(this);
    Core::CoroutineRunner::RunNextFrame([self, targetObject, target, point] {
        BaseBullet* b = self.Get();
        if (!b || !targetObject || target->IsKilled()) return;
        const bool character = Engine::Cast<CombatConstructionSystem::ICombatPlayerEntity>(target) ||
                               Engine::Cast<IRegisteredMob>(target);
        if (!character) return;
        b->extras_->applyDamageEffect.PlayEffect(target->mainTransform(), point);
    });
}

// A bullet that stops existing mid-flight still ends, so no one keeps it.
void BaseBullet::OnDestroy() {
    if (!flying_) return;
    flying_ = false;
    if (auto* events = world()->Find<BulletEvents>()) (void)Engine::RaiseFor(*this, events->BulletEnded, this);
}

// A player's bullet passes through its teammates; any other shooter's passes through a player it
// may not hurt.
bool BaseBullet::PassesThrough(IDamageDealer* owner, IDamageable& target) {
    using CombatConstructionSystem::ICombatPlayerEntity;
    const auto* targetPlayer = Engine::Cast<const ICombatPlayerEntity>(&target);
    if (!targetPlayer || !owner) return false;
    if (const auto* shooter = Engine::Cast<const ICombatPlayerEntity>(owner))
        return shooter->PlayerTeam() == targetPlayer->PlayerTeam();
    return !target.IsCanBeDamaged(owner);
}

// A player's bullet is decided on the shooter's client (which may change hands with a bot); a
// mob's (owner-only damage) on the victim's, where the damageable itself accepts or refuses it; a
// turret's, whose trap no client controls, on the client that controls the player it hits (its
// other targets would take the blow once per client, so they take none).
bool BaseBullet::Decides(IDamageable* target) const {
    IDamageDealer* owner = Owner();
    if (ownerOnly_ || (owner && owner->IsMine())) return true;
    if (!owner || Engine::Cast<const CombatConstructionSystem::ICombatPlayerEntity>(owner)) return false;
    if (!Engine::Cast<const CombatConstructionSystem::ICombatPlayerEntity>(target)) return false;
    const auto* victim = Engine::Cast<const IDamageDealer>(target);
    return victim && victim->IsMine();
}

void BaseBullet::ApplyDamageTo(IDamageable* target, float amount) {
    IDamageDealer* owner = Owner();
    if (!target || !owner || !Decides(target) || !target->IsCanBeDamaged(owner)) return;
    amount = MultipliedDamage(amount);
    CombatConstructionSystem::DamageParams params;
    params.ownerOnly = ownerOnly_;
    target->ApplyDamage(amount, owner, &params);
    // Each damaged target gets the bullet's damages over time once for this shot.
    if (extras_ && !extras_->dots.empty() && !target->IsKilled()) {
        auto dotter = Abilities::DotsController::Of(*world());
        for (const auto& dot : extras_->dots) dotter.ApplyDot(target, dot, owner);
    }
}

// Every shoot target within the radius of the bullet on the ground plane, last registered first.
bool BaseBullet::AreaDamage(IDamageDealer* owner, IDamageable* self) {
    auto* targets = InGameTargets::Instance();
    if (!targets) return false;
    bool damaged = false;
    const glm::vec3 at = transform()->position();
    const auto list = targets->DamageablesList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        IDamageable* d = *it ? (*it)->Damageable() : nullptr;
        Engine::Transform* t = d ? d->mainTransform() : nullptr;
        if (!t || d == self || PassesThrough(owner, *d)) continue;
        const glm::vec3 off = t->position() - at;
        const float sq = off.x * off.x + off.z * off.z;
        if (sq >= damageRadius * damageRadius) continue;
        ApplyDamageTo(d, internalDamageRadius <= 0 ? damage_ : DamageByDistance(damage_, sq));
        damaged = true;
    }
    return damaged;
}

bool BaseBullet::OnHit(IDamageable* d, glm::vec3 point, bool onTrigger, const Engine::RaycastHit* hit) {
    IDamageDealer* owner = Owner();
    IDamageable* self = owner ? owner->Damageable() : nullptr;
    if (d && d == self) return false;
    if (d && PassesThrough(owner, *d)) return false;
    // The copies that do not decide a player's bullet fly through characters until the shooter's
    // client reports the hit; nobody reports a turret's, so each of its copies stops where it hits.
    if (d && !Decides(d) && (!owner || Engine::Cast<const CombatConstructionSystem::ICombatPlayerEntity>(owner)) &&
        !Engine::Cast<PropEntity>(d))
        return false;
    if (!d && onTrigger) return false;
    transform()->SetPosition(point);
    // A handler may destroy the bullet at once: the hit ends there.
    if (!Engine::RaiseFor(*this, BulletEvents::Of(*world()).BulletHit, this, d, hit)) return true;
    {
        CombatConstructionSystem::CombatBulletHitInfo any{owner, weapon_.Get(), launchTime_, point, d};
        any.hit = hit;
        if (!Engine::RaiseFor(*this, CombatConstructionSystem::CombatBulletEvents::AnyBulletHit(), any)) return true;
    }
    bool damaged = false;
    if (damageRadius < 0) {
        if (auto* prop = Engine::Cast<PropEntity>(d)) prop->SetHitData(point, hit ? hit->normal : glm::vec3(0.0f));
        ApplyDamageTo(d, damage_);
        if (d) {
            ShowDamageEffect(d, point);
            damaged = true;
        }
    } else {
        // Area damage reaches shoot targets only: a prop hit is not among them.
        damaged = AreaDamage(owner, self);
    }
    if (d) {
        if (!Engine::RaiseFor(*this, Hit, this, d)) return true;
        // The ability bridges listen to every bullet of the world.
        const CombatConstructionSystem::CombatBulletHitInfo info{owner, weapon_.Get(), launchTime_, point, d};
        if (!Engine::RaiseFor(*this, CombatConstructionSystem::CombatBulletEvents::BulletHit(), info)) return true;
    }
    PlayHitEffects(damaged, hit);
    Stop();
    return true;
}

void BaseBullet::OnMoverHit(const Engine::RaycastHit& hit) {
    if (!flying_) return;
    const Engine::Collider* c = hit.collider.Get();
    IDamageable* d = c ? CombatConstructionSystem::CombatLinks::DamageableByCollider(c) : nullptr;
    OnHit(d, c ? hit.point : transform()->position(), c && c->isTrigger(), c ? &hit : nullptr);
}

// The end of a flight is a hit on nothing: an area bullet still damages around its end.
void BaseBullet::OnMoverFinished() {
    if (!flying_) return;
    if (damageRadius >= 0) {
        OnHit(nullptr, transform()->position(), false);
    } else {
        PlayHitEffects(false, nullptr);
        Stop();
    }
}

void BaseBullet::Update() {
    if (!flying_ || ObjectMover()) return;
    const float step = std::min(speed_ * Engine::Time::deltaTime(), range_ - travelled_);
    const glm::vec3 from = transform()->position();
    for (const auto& hit : Engine::Physics::RaycastAll(from, direction_, step)) {
        const Engine::Collider* c = hit.collider.Get();
        IDamageable* d = CombatConstructionSystem::CombatLinks::DamageableByCollider(c);
        if (OnHit(d, hit.point, c && c->isTrigger() && !d, &hit)) return;
    }
    travelled_ += step;
    transform()->SetPosition(from + direction_ * step);
    if (travelled_ < range_) return;
    if (damageRadius >= 0) {
        OnHit(nullptr, transform()->position(), false);
    } else {
        PlayHitEffects(false, nullptr);
        Stop();
    }
}

}  // namespace Quillory::Match
