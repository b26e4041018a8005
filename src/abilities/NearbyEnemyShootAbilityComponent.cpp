/*
 * Runs a drone that picks a target, turns to it and fires, with two coroutines that share
 * currentTarget_. OnInit must come first, as it fills the links and reads damage, interval and
 * range. Activate shows the drone and, where the ability is the client's own, starts both loops.
 * AimRoutine drops a target that is gone, invalid or out of sight and searches again, while
 * ShootRoutine only reads the current one. Deactivate stops both loops and clears the target.
 */
#include "abilities/NearbyEnemyShootAbilityComponent.h"

#include <algorithm>

#include "abilities/AbilityVisibility.h"
#include "core/tools/CommonUtils.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace Quillory::Abilities {

using CombatConstructionSystem::IDamageable;
using Match::ITargetable;

NearbyEnemyShootAbilityComponent::Statics& NearbyEnemyShootAbilityComponent::S() {
    return Engine::World::Current().Statics<NearbyEnemyShootAbilityComponent>();
}

void NearbyEnemyShootAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<NearbyEnemyShootAbilityComponent>("NearbyEnemyShootAbilityComponent")
        .Field("damageParameter", &NearbyEnemyShootAbilityComponent::damageParameter)
        .Field("shootSpeedParameter", &NearbyEnemyShootAbilityComponent::shootSpeedParameter)
        .Field("rangeParameter", &NearbyEnemyShootAbilityComponent::rangeParameter)
        .Reference("weapon", &NearbyEnemyShootAbilityComponent::weapon)
        .Reference("dronObjectTransform", &NearbyEnemyShootAbilityComponent::dronObjectTransform)
        .Reference("dronObject", &NearbyEnemyShootAbilityComponent::dronObject);
}

// A link set on the instance wins and only the empty ones are taken from the world's defaults, so
// one link can be replaced while the rest stay shared.
NearbyEnemyShootAbilityComponent::Links NearbyEnemyShootAbilityComponent::Resolved() const {
    Links l = links;
    const Links& d = world()->Statics<NearbyEnemyShootAbilityComponent>().defaults;
    if (!l.setupWeapon) l.setupWeapon = d.setupWeapon;
    if (!l.fire) l.fire = d.fire;
    if (!l.aimPointHeight) l.aimPointHeight = d.aimPointHeight;
    if (!l.ownerBulletSpeed) l.ownerBulletSpeed = d.ownerBulletSpeed;
    if (!l.isInvisible) l.isInvisible = d.isInvisible;
    return l;
}

void NearbyEnemyShootAbilityComponent::OnInit(const std::string& name) {
    links = Resolved();
    TargetLayerMask = Engine::LayerMask::GetMask({"Player", "Enemy", "Default"});
    Damage = damageParameter.GetValue(name);
    ShotInterval = shootSpeedParameter.GetValue(name);
    const float range = rangeParameter.GetValue(name);
    // Squared once so that IsValidTarget can compare without a root: range 5 is kept as 25, and an
    // enemy 3 units off on one axis and 4 on another gives 25 and still counts.
    RangeSqr = range * range;
    PlayerAbility* a = Ability();
    CombatConstructionSystem::IDamageDealer* owner = a ? a->OwnerUnit() : nullptr;
    if (links.setupWeapon && weapon) {
        // The getters can outlive the component, so they hold a Ref and answer 0 once it is gone.
        // Damage is read at each call, whereas the range is copied now.
        Engine::Ref<NearbyEnemyShootAbilityComponent> self(this);
        links.setupWeapon(
            weapon.Get(), owner, [self] { return self ? self->Damage : 0.0f; },
            [self, owner] {
                // Read at every shot, so the owner's buffs count from the next shot on.
                return self && self->links.ownerBulletSpeed ? self->links.ownerBulletSpeed(owner) : 0.0f;
            },
            [range] { return range; });
    }
    if (weapon) weapon->SetActive(false);
    AbilityVisibility::Hide(dronObject.Get());
}

void NearbyEnemyShootAbilityComponent::Activate() {
    if (weapon) weapon->SetActive(true);
    PlayerAbility* a = Ability();
    AbilityVisibility::Show(dronObject.Get(), a ? a->owner.Get() : nullptr);
    if (!a || !a->IsMine()) return;
    // A second Activate without a Deactivate between would otherwise leave two pairs of loops
    // running, and only the newer handles could be stopped.
    StopRoutines();
    SetTarget(nullptr);
    aim_ = StartCoroutine(AimRoutine());
    shoot_ = StartCoroutine(ShootRoutine());
}

void NearbyEnemyShootAbilityComponent::Deactivate() {
    if (weapon) weapon->SetActive(false);
    AbilityVisibility::Hide(dronObject.Get());
    StopRoutines();
    SetTarget(nullptr);
}

void NearbyEnemyShootAbilityComponent::OnDestroy() { StopRoutines(); }

void NearbyEnemyShootAbilityComponent::StopRoutines() {
    if (aim_) StopCoroutine(aim_);
    if (shoot_) StopCoroutine(shoot_);
    aim_ = Engine::RoutineHandle();
    shoot_ = Engine::RoutineHandle();
}

void NearbyEnemyShootAbilityComponent::SetTarget(ITargetable* target) {
    currentTarget_ = target;
}

bool NearbyEnemyShootAbilityComponent::Registered(ITargetable* target) const {
    const Match::InGameTargets* targets = Match::InGameTargets::Of(*world());
    // Only addresses are compared here and in the search below. The target itself is not
    // dereferenced, so callers can ask this before they touch it.
    if (!targets || !target || target != currentTarget_.Get()) return false;
    const auto& list = targets->DamageablesList();
    return std::find(list.begin(), list.end(), target) != list.end();
}

bool NearbyEnemyShootAbilityComponent::IsValidTarget(ITargetable* target) const {
    if (!target) return false;
    if (links.isInvisible && links.isInvisible(target)) return false;
    IDamageable* d = target->Damageable();
    Engine::Transform* t = d ? d->mainTransform() : nullptr;
    if (!t || !t->gameObject()) return false;
    PlayerAbility* a = Ability();
    if (!a || !d->IsCanBeDamaged(a->OwnerUnit())) return false;
    // Range is measured from the component's own transform, while FindTarget orders its candidates
    // by distance from the owner.
    const glm::vec3 off = t->position() - transform()->position();
    return glm::dot(off, off) <= RangeSqr;
}

bool NearbyEnemyShootAbilityComponent::HasLineOfFire(ITargetable* target) const {
    IDamageable* d = target ? target->Damageable() : nullptr;
    Engine::Transform* t = d ? d->mainTransform() : nullptr;
    if (!t) return false;
    const glm::vec3 self = transform()->position();
    // Both ends of the line get this one height, so the cast runs level whatever the heights of
    // the drone and the target.
    const float height = links.aimPointHeight && weapon ? links.aimPointHeight(weapon.Get()) : self.y;
    const glm::vec3 to = t->position();
    Engine::RaycastHit hit;
    // A line that hits nothing counts as no line of fire, since the target's own collider should
    // be met on it.
    if (!Engine::Physics::Linecast({self.x, height, self.z}, {to.x, height, to.z}, hit, TargetLayerMask)) return false;
    const Engine::Collider* c = hit.collider.Get();
    // The first thing on the line must be a player or an enemy, not an obstacle.
    return c && c->gameObject()->layer() != Engine::LayerMask::NameToLayer("Default");
}

ITargetable* NearbyEnemyShootAbilityComponent::FindTarget(std::vector<ITargetable*>& targets) const {
    PlayerAbility* a = Ability();
    CombatConstructionSystem::IDamageDealer* owner = a ? a->OwnerUnit() : nullptr;
    Engine::Transform* ot = owner ? owner->mainTransform() : nullptr;
    const glm::vec3 from = ot ? ot->position() : transform()->position();
    auto sqr = [&](ITargetable* t) {
        IDamageable* d = t ? t->Damageable() : nullptr;
        Engine::Transform* tr = d ? d->mainTransform() : nullptr;
        // A target without a transform gets a huge distance, so it sorts behind the others and
        // IsValidTarget then rejects it.
        if (!tr) return 1e30f;
        const glm::vec3 off = tr->position() - from;
        return glm::dot(off, off);
    };
    // The stable sort keeps targets at equal distance in the order they were handed in, so the
    // choice between them does not jump about.
    std::stable_sort(targets.begin(), targets.end(), [&](ITargetable* x, ITargetable* y) { return sqr(x) < sqr(y); });
    for (ITargetable* t : targets) {
        if (IsValidTarget(t) && HasLineOfFire(t)) return t;
    }
    return nullptr;
}

Engine::Routine NearbyEnemyShootAbilityComponent::AimRoutine() {
    while (true) {
        // Registered has to be asked first, because the other two checks dereference the target
        // and must not run on one that has left the registry.
        if (!Registered(currentTarget_.Get()) || !IsValidTarget(currentTarget_.Get()) || !HasLineOfFire(currentTarget_.Get())) {
            SetTarget(nullptr);
            if (Match::InGameTargets* targets = Match::InGameTargets::Of(*world())) {
                // The registry's own list is reordered by every search, as the drones share it.
                auto list = targets->DamageablesList();
                SetTarget(FindTarget(list));
                targets->KeepDamageablesOrder(list);
            }
        }
        Engine::Transform* drone = dronObjectTransform.Get();
        IDamageable* d = CurrentTarget() ? currentTarget_->Damageable() : nullptr;
        Engine::Transform* t = d ? d->mainTransform() : nullptr;
        if (drone && t) {
            glm::vec3 dir = t->position() - drone->position();
            // Dropping the height difference keeps the turn level, so the drone does not tilt
            // toward a higher or lower target.
            dir.y = 0;
            const glm::quat look = Core::CommonUtils::LookRotationOr(dir, drone->rotation());
            // The step is 15 times the frame time: at 0.02 s the drone covers 0.3 of the remaining
            // turn. From about 0.067 s upward the cap of 1 makes it face the target at once
            // instead of turning past it.
            drone->SetRotation(glm::slerp(drone->rotation(), look, std::min(1.0f, Engine::Time::deltaTime() * kTurnSpeed)));
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine NearbyEnemyShootAbilityComponent::ShootRoutine() {
    while (true) {
        // The target is looked up afresh through the registry on each pass, so one removed during
        // the wait is not shot at.
        if (CurrentTarget()) {
            if (links.fire && weapon) links.fire(weapon.Get(), currentTarget_.Get());
            ++shotsFired_;
            // The full interval is waited out even if the target changes meanwhile; without a
            // target the loop looks again each frame, so a newly found one is fired at promptly.
            co_await Engine::WaitForSeconds(ShotInterval);
        } else {
            co_await Engine::NextFrame{};
        }
    }
}

}  // namespace Quillory::Abilities
