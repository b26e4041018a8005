/*
 * Drives the local player from the stick, one frame at a time. Update first handles the states
 * that forbid control, then takes either the moving branch, which cancels shooting, moves the body
 * and searches for targets, or the standing branch, which faces the current target and decides
 * whether to shoot. Both branches only set a wanted yaw, and Turn rotates the body towards it at
 * the end. Target switches go through ChangeTarget, which may clear the target at once and look
 * for the next one after a delay.
 */
#include "match/player/control/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/ReloadBarUI.h"
#include "match/player/control/IJoystickInput.h"
#include "match/player/control/IGroundDepthStretch.h"
#include "match/player/control/MyLocalPlayerEntity.h"
#include "match/player/entity/BuffType.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IDeveloperFire.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/Services.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/CharacterController.h"

namespace Quillory::Match {

void PlayerController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerController>("PlayerController")
        .Field("delayOnChangeTarget", &PlayerController::delayOnChangeTarget)
        .Field("delayOnChangeTargetOnKill", &PlayerController::delayOnChangeTargetOnKill);
}

namespace {
// The min and max stop the value at the goal: 4.95 towards 5 with a step of 0.16 gives 5, not
// 5.11.
float MoveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}
// Brings any angle into -180 to 180 degrees: 270 becomes -90 and -200 becomes 160.
float WrapAngle(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}
// Gives the shorter signed turn: from 170 to -170 the difference of -340 wraps to 20.
float DeltaAngle(float from, float to) {
    return WrapAngle(to - from);
}
// Measures the heading of the rotated forward axis, so +Z is 0 and +X is 90 degrees, the same
// convention as LookYaw.
float YawOf(glm::quat q) {
    const glm::vec3 f = q * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(f.x, f.z));
}
glm::quat FromYaw(float yaw) {
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
}
float LookYaw(glm::vec3 dir) {
    return glm::degrees(std::atan2(dir.x, dir.z));
}
}  // namespace

PlayerController::Statics& PlayerController::S() { return Engine::World::Current().Statics<PlayerController>(); }

void PlayerController::Start() {
    Engine::TakeUnset(links, S().defaults, &Links::isMatchRunning, &Links::cameraRotation,
                      &Links::ammoSlotsBonus, &Links::isUnitVisible,
                      &Links::placeFakeTarget);
    if (entity) {
        // Starting from the body's own yaw keeps Turn from swinging the player round before there
        // is any input.
        targetRotation_ = glm::vec3(0, YawOf(entity->transform()->rotation()), 0);
        // After a respawn ChangeTarget ignores its callers again until the player moves.
        entity->Respawned.Add(Engine::EventKey::Of(this), [this] { ClearHasMoved(); }).Detach();
    }
}

void PlayerController::OnDestroy() {
    if (settle_) StopCoroutine(settle_);
    settled_ = false;
    if (entity) entity->Respawned.Remove(Engine::EventKey::Of(this));
}

float PlayerController::AmmoForShoot() const {
    return entity->GetStats().ammoForShoot * entity->BuffMultiplier(BuffType::AmmoForShoot);
}
float PlayerController::MinAmmoForShoot() const {
    return entity->GetStats().minReloadForShoot * entity->BuffMultiplier(BuffType::MinAmmoForShoot);
}
int32_t PlayerController::AmmoSlots() const {
    const int32_t bonus = links.ammoSlotsBonus ? links.ammoSlotsBonus() : 0;
    // Keeps at least one slot even under a negative bonus: 3 slots with a bonus of -5 give -2,
    // which becomes 1.
    return std::clamp(entity->GetStats().ammoSlots + bonus, 1, 999);
}

bool PlayerController::CanAct() const {
    return entity && !entity->IsStunned() && !entity->IsInputLocked();
}

void PlayerController::SetTargetRotation(glm::quat rotation) {
    targetRotation_ = glm::degrees(glm::eulerAngles(rotation));
    // The yaw from eulerAngles only spans -90 to 90 degrees, with larger turns folded into pitch
    // and roll, so it is replaced by the full-circle heading.
    targetRotation_.y = YawOf(rotation);
}

void PlayerController::SetupAmmo(bool keepFill) {
    if (!ammo || !entity) return;
    ammo->Setup(AmmoSlots(), AmmoForShoot(), MinAmmoForShoot(), entity->ReloadSpeed(), entity.Get(), keepFill);
    // The above-head ammunition bar follows the controller from now on.
    auto* container = dynamic_cast<AboveHeadUIContainer*>(entity->AboveHeadContainer());
    if (container && container->reloadBar) container->reloadBar->Bind(ammo.Get());
}

void PlayerController::ChangeTarget(ITargetable* target, bool delayed, bool afterKill) {
    // Until the player has moved, and while a delayed change is waiting, calls have no effect,
    // even those that would clear the target.
    if (!hasMoved_ || pendingChange_.IsRunning()) return;
    ITargetable* current = entity->CurrentTarget();
    // A delayed change uses the given target only for this comparison. The current one is dropped
    // now, and DelayedChange searches afresh when the wait ends, since the best choice may have
    // changed by then.
    if (delayed) {
        if (target == current) return;
        if (current) current->EnableTargetMark(false);
        entity->SetCurrentTarget(nullptr);
        pendingChange_ =
            StartCoroutine(DelayedChange(afterKill ? delayOnChangeTargetOnKill : delayOnChangeTarget));
        return;
    }
    if (target == current) return;
    if (pendingChange_) StopCoroutine(pendingChange_);
    pendingChange_ = nullptr;
    if (current) current->EnableTargetMark(false);
    if (target) target->EnableTargetMark(true);
    // Makes CanShoot hold fire until the body has turned towards the new target.
    facingCheck_ = true;
    entity->SetCurrentTarget(target);
}

Engine::Routine PlayerController::DelayedChange(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // Cleared first because ChangeTarget returns early while a pending change is running.
    pendingChange_ = nullptr;
    ChangeTarget(targetFinder ? targetFinder->FindTarget(false) : nullptr, false, false);
}

bool PlayerController::IsLost(ITargetable* t) const {
    // No target is not a lost target, so the first pick is made without a delay. An unset
    // visibility link counts as visible.
    if (!t) return false;
    auto* d = t->Damageable();
    if (d && d->IsKilled()) return true;
    return links.isUnitVisible && !links.isUnitVisible(t);
}

void PlayerController::RefreshTarget() {
    const bool lost = IsLost(entity->CurrentTarget());
    ChangeTarget(targetFinder ? targetFinder->FindTarget(false) : nullptr, lost, lost);
}

// Readiness comes from a finished attack cycle or, in mid-cycle with a target, from the
// ammunition. Stun and connection blocks override both, and a pending facing check can still hold
// the shot back.
bool PlayerController::CanShoot() {
    bool ready = false;
    if (localEntity && localEntity->IsAttackCycleFinished()) {
        ready = true;
    } else if (entity->CurrentTarget()) {
        ready = ammo && ammo->TryUse(AmmoForShoot());
    }
    const bool result = ready && !entity->IsStunned() && !entity->IsShootBlockedByConnection();
    if (!facingCheck_) return result;
    // Plain difference of the two yaws, without wrapping.
    const float bodyYaw = YawOf(entity->transform()->rotation());
    const float maxAngle = entity->characterView ? entity->characterView->maxAngleForAttack : 0.0f;
    // With a wanted yaw of 100, a body yaw of 80 and a limit of 30, the difference of 20 passes.
    // The check then stays off until a new target or a move sets it again. A limit of 0 never
    // passes, as the comparison is strict.
    if (std::abs(targetRotation_.y - bodyYaw) < maxAngle) {
        facingCheck_ = false;
        return result;
    }
    return false;
}

void PlayerController::EndAttack() {
    if (localEntity) localEntity->OnShootEnded();
}

void PlayerController::FaceTarget(ITargetable* t) {
    auto* d = t ? t->Damageable() : nullptr;
    if (!d || !d->mainTransform()) return;
    glm::vec3 dir = d->mainTransform()->position() - entity->transform()->position();
    dir.y = 0;
    // A target straight above or below has no heading, so the previous yaw is kept.
    if (dir.x != 0 || dir.z != 0) targetRotation_.y = LookYaw(dir);
}

// While settled_ is false, each moving frame in Update refreshes the target, so the first half
// second of a run reacts quickly.
Engine::Routine PlayerController::SettleRoutine() {
    settled_ = false;
    co_await Engine::WaitForSeconds(kSettleTime);
    settled_ = true;
}

void PlayerController::Update() {
    if (!entity) return;
    const float dt = Engine::Time::deltaTime();
    movement_ = glm::vec3(0);
    const bool matchRunning = !links.isMatchRunning || links.isMatchRunning();
    // This branch returns before Turn, so the body also stops rotating. An unset match link counts
    // as a running match.
    if (entity->IsKilled() || !matchRunning || !joystick || !joystick->IsEnabled() ||
        entity->IsMovementBlocked()) {
        ChangeTarget(nullptr, false, false);
        entity->SetMoving(false);
        entity->SetShooting(false);
        entity->SetInAttack(false);
        currentSpeed_ = 0;
        idle_ = true;
        return;
    }
    // A requested refresh stays pending during an attack, so the target does not change under a
    // shot in progress.
    if (refreshRequested_ && !entity->IsInAttack()) {
        refreshRequested_ = false;
        RefreshTarget();
    }
    BaseWeapon* weapon = entity->Weapon();
    const bool moving = joystick->IsInputAcive() && CanAct() &&
                        !(weapon && weapon->blockMovingAfterPreshoot && entity->IsInAttack());
    entity->SetMoving(moving);
    if (moving) {
        // Only the first moving frame after standing restarts the settling time; idle_ is cleared
        // further down, after the target check has read it.
        if (idle_) {
            if (settle_) StopCoroutine(settle_);
            settle_ = StartCoroutine(SettleRoutine());
        }
        hasMoved_ = true;
        entity->SetShooting(false);
        if (localEntity) {
            localEntity->MarkAttackCycleFinished();
            // Has to come before EndAttack, which clears the in-attack flag this test needs in
            // order to call off the weapon's preparation.
            if (entity->IsInAttack()) localEntity->StopShooting();
        }
        EndAttack();
        const glm::vec2 v = joystick->Value();
        glm::vec3 dir(v.x, 0, v.y);
        // Normalizing leaves stick strength to the speed calculation below and avoids dividing by
        // zero. The stretch follows it so that its change of length survives, and precedes the
        // camera rotation because it applies to screen depth.
        if (glm::length(dir) > 0) dir = glm::normalize(dir);
        dir = Engine::Services::Of(*world()).Get<IGroundDepthStretch>().Stretch(dir);
        if (links.cameraRotation) dir = links.cameraRotation() * dir;
        const float moveSpeed = entity->MoveSpeed();
        if (!joystick->IsHeld()) wasRunning_ = false;
        if (joystick->BeyondRunThreshold() || joystick->AutoHold()) {
            wasRunning_ = true;
            // With moveSpeed 5 and a stick length of 0.5, the wanted speed is 5 * 0.5 / 0.65,
            // about 3.85. Full speed is reached at 0.65, before the stick's end.
            const float wanted = joystick->BeyondFullSpeed() || joystick->AutoHold()
                                     ? moveSpeed
                                     : moveSpeed * glm::length(v) / kFullSpeed;
            currentSpeed_ = MoveTowards(currentSpeed_, wanted, kAcceleration * dt);
        } else if (wasRunning_) {
            // Easing back from a run slows gradually to half speed, whereas a walk that never
            // passed the run threshold takes half speed at once.
            currentSpeed_ = MoveTowards(currentSpeed_, moveSpeed * 0.5f, kAcceleration * dt);
        } else {
            currentSpeed_ = moveSpeed * 0.5f;
        }
        // Inside the dead zone the player still turns and searches for targets but does not
        // travel.
        if (!joystick->IsHeld()) currentSpeed_ = 0;
        movement_ = dir * currentSpeed_ * dt;
        if (entity->characterController) {
            entity->characterController->Move(movement_);
        } else {
            entity->transform()->SetPosition(entity->transform()->position() + movement_);
        }
        ITargetable* target = entity->CurrentTarget();
        if (glm::length(dir) > 0 && !rotationBlocked) {
            targetRotation_.y = LookYaw(dir);
        } else if (rotationBlocked && target && hasMoved_ && !entity->IsStunned()) {
            FaceTarget(target);
        }
        facingCheck_ = true;
        const bool finderAsks = targetFinder && targetFinder->IsSearchReady();
        // Searches when a move starts, while it settles, when the finder is ready, or when the
        // target is missing or invalid.
        if (idle_ || !settled_ || finderAsks || !target ||
            (targetFinder && !targetFinder->IsValidTarget(target))) {
            RefreshTarget();
        }
        idle_ = false;
        // A mob behind cover is given up for another search without delay, unless it was hit
        // recently.
        if (targetFinder && targetFinder->TargetIsMob() && !targetFinder->HasClearLineToMob() &&
            !targetFinder->RecentlyHitMobTarget()) {
            ChangeTarget(targetFinder->FindTarget(false), false, false);
        }
    } else {
        if (!idle_) {
            if (settle_) StopCoroutine(settle_);
            settled_ = false;
        }
        idle_ = true;
        currentSpeed_ = 0;
        wasRunning_ = false;
        ITargetable* target = entity->CurrentTarget();
        // An invalid target is kept until the attack ends. Replacing one is delayed, while picking
        // a first target is immediate.
        if (!target || (targetFinder && !targetFinder->IsValidTarget(target) && !entity->IsInAttack())) {
            const bool lost = IsLost(target);
            ChangeTarget(targetFinder ? targetFinder->FindTarget(false) : nullptr, target != nullptr, lost);
        }
        // Read again because ChangeTarget may have replaced or cleared it.
        target = entity->CurrentTarget();
        if (!target && links.placeFakeTarget && Engine::Services::Of(*world()).Get<IDeveloperFire>().IsDevShooting()) {
            target = links.placeFakeTarget(entity->transform()->position() +
                                           entity->transform()->forward() * 7.0f);
            entity->SetCurrentTarget(target);
        }
        if (target && hasMoved_ && !entity->IsStunned()) {
            FaceTarget(target);
            if (CanShoot() && ammo && ammo->CanShoot()) {
                entity->SetShooting(true);
            } else {
                entity->SetShooting(false);
                if (localEntity) localEntity->StopShooting();
            }
        } else {
            entity->SetShooting(false);
            if (localEntity) localEntity->StopShooting();
            EndAttack();
        }
    }
    Turn(dt);
}

// At rate 20 and dt 0.02, the default mode covers 0.4 of the remaining angle, so 36 of 90 degrees,
// and slows as it closes in. Constant-rate mode turns 0.4 degrees in that frame and lands exactly
// on the goal when it is within one step.
void PlayerController::Turn(float dt) {
    Engine::Transform* t = entity->transform();
    const float from = WrapAngle(YawOf(t->rotation()));
    const float to = WrapAngle(targetRotation_.y);
    const float rate = entity->characterView ? entity->characterView->PlayerRotationLerpMultiplier() : 20.0f;
    float yaw;
    if (constantRateRotation) {
        const float delta = DeltaAngle(from, to);
        const float step = rate * dt;
        yaw = std::abs(delta) <= step ? to : from + (delta > 0 ? step : -step);
    } else {
        yaw = from + DeltaAngle(from, to) * std::clamp(rate * dt, 0.0f, 1.0f);
    }
    t->SetRotation(FromYaw(yaw));
}

// Puts the player back on the ground plane after Update's movement, which may have changed the
// height.
void PlayerController::LateUpdate() {
    if (!entity || entity->IsInputLocked()) return;
    glm::vec3 p = transform()->position();
    if (p.y != 0) {
        p.y = 0;
        transform()->SetPosition(p);
    }
}

}  // namespace Quillory::Match
