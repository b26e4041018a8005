/*
 * Drives a character's animator from its entity's state. Start finds the animator, subscribes to
 * respawns and, for remote characters, to the ability states their owner sends. LateUpdate then
 * writes the State number and the speed multipliers each frame, while shots and ability calls set
 * the attack type, ability flags and layer weights. The layer weights stay untouched until
 * ApplyAbilityAnimations has run. Subscriptions are keyed by this object and removed in OnDestroy.
 */
#include "match/player/animation/PlayerAnimationController.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/CombatFields.h"
#include "combat/feedback/AbilityAnimationOverrides.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerNetworkController.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void PlayerAnimationController::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<PlayerAnimationController>("PlayerAnimationController")
                 .Field("moveAnimationSpeedMultiplier", &PlayerAnimationController::moveAnimationSpeedMultiplier)
                 .Field("abilityActivateSpeedMulti", &PlayerAnimationController::abilityActivateSpeedMulti)
                 .Field("abilityShootSpeedMulti", &PlayerAnimationController::abilityShootSpeedMulti)
                 .Field("blockShootLayerWhenUseAbility", &PlayerAnimationController::blockShootLayerWhenUseAbility)
                 .Field("useLoopShoot", &PlayerAnimationController::useLoopShoot);
    b.Setter("defaultAttackAnimation", [](PlayerAnimationController& c, const Engine::Json& j) {
        // Clamped because the number becomes an enum that OnShootEvent switches on: 7 turns into 3
        // and -1 into 0.
        c.defaultAttackAnimation = static_cast<AttackAnimationType>(std::clamp(j.get<int32_t>(), 0, 3));
    });
    CombatConstructionSystem::CombatFields<PlayerAnimationController>(b).Ref("animator",
                                                                              &PlayerAnimationController::animator);
}

namespace {

constexpr const char* kShootClip = "ShootUpLayer";
constexpr const char* kAlternativeShootClip = "ShootAlternativeUpLayer";
constexpr const char* kAbilityShootClip = "AbilityShootUpLayer";
constexpr float kShootEndedShare = 0.8f;

// The parameters written every frame, by their hashes (the names stay for the animator's warnings).
struct Parameter {
    // A view, not a copy, so the text must outlive the parameter; the literals below do.
    std::string_view name;
    int32_t id;
};
constexpr Parameter Named(std::string_view name) {
    return {name, Animation::Animator::StringToHash(name)};
}
namespace param {
constexpr Parameter State = Named("State");
constexpr Parameter MoveSpeedMultiplier = Named("MoveSpeedMultiplier");
constexpr Parameter ShootSpeedMultiplier = Named("ShootSpeedMultiplier");
constexpr Parameter AbilityShootSpeedMultiplier = Named("AbilityShootSpeedMultiplier");
constexpr Parameter PreWalkSpeed = Named("PreWalkSpeed");
constexpr Parameter ActivateAbility = Named("ActivateAbility");
constexpr Parameter DeactivateAbility = Named("DeactivateAbility");
}  // namespace param

bool HasEvent(const Animation::AnimationClip& clip, const std::string& name) {
    for (const auto& e : clip.events())
        if (e.functionName == name) return true;
    return false;
}

// Null both without an animator and when its controller is not an override controller; callers
// test just the result.
std::shared_ptr<Animation::AnimatorOverrideController> OverridesOf(const Animation::Animator* a) {
    return a ? std::dynamic_pointer_cast<Animation::AnimatorOverrideController>(
                   a->runtimeAnimatorController())
             : nullptr;
}

}  // namespace

void PlayerAnimationController::Start() {
    // A configured animator wins over the search. Without either, Start returns before subscribing
    // to anything.
    if (!animator) animator = GetComponentInChildren<Animation::Animator>();
    if (!animator) return;
    animator->logWarnings = false;
    animator->SetFloat("ActivateAbilitySpeedMultiplier", abilityActivateSpeedMulti);
    animator->SetFloat("AbilityShootSpeedMultiplier", abilityShootSpeedMulti);
    // The entity must be set before Start, as this is the one place its respawn is subscribed.
    if (entity)
        entity->Respawned.Add(Engine::EventKey::Of(this), [this] {
            if (animator) animator->SetTrigger("ResetToIdle");
        }).Detach();
    // The owner hears its abilities controller (through the activation calls); a copy the state
    // its owner sends.
    if (entity && !entity->IsMine() && entity->networkController && !abilityStateSource_) {
        // Remembered so that OnDestroy can unsubscribe from the same controller and a second
        // subscription is ruled out.
        abilityStateSource_ = entity->networkController.Get();
        abilityStateSource_->AbilityActivationReceived.Add(
            Engine::EventKey::Of(this), [this](const std::string& name, bool on) {
                const auto ability = links.abilityByName ? links.abilityByName(name) : std::nullopt;
                // An unresolved name falls back to default flags, so the layers still switch.
                const Ability flags = ability.value_or(Ability{});
                if (on) {
                    OnAbilityActivated(flags);
                } else {
                    OnAbilityDeactivated(flags);
                }
            }).Detach();
    }
    if (auto overrides = OverridesOf(animator.Get())) {
        for (const char* name : {kShootClip, kAlternativeShootClip}) {
            auto clip = overrides->Get(name);
            if (!clip) continue;
            // Clips are shared between characters: add each event once, not once per character.
            if (!useLoopShoot && !HasEvent(*clip, "ShootEndedEvent"))
                clip->AddEvent(kShootEndedShare * clip->length(), "ShootEndedEvent");
            if (!HasEvent(*clip, "ShootAnimationStartEvent"))
                clip->AddEvent(0.0f, "ShootAnimationStartEvent");
        }
    }
}

void PlayerAnimationController::OnDestroy() {
    // Either may be gone already: the entity's object can go before this one.
    if (PlayerBaseEntity* e = entity.Get()) e->Respawned.Remove(Engine::EventKey::Of(this));
    if (PlayerNetworkController* source = abilityStateSource_.Get())
        source->AbilityActivationReceived.Remove(Engine::EventKey::Of(this));
    // The kill event does not belong to this object, so a handler left behind would run on a
    // destroyed controller.
    if (subscribedKills_) PlayerBaseEntity::S().AnyPlayerKilled.Remove(Engine::EventKey::Of(this));
}

float PlayerAnimationController::ClipLength(const std::string& baseName) {
    // Whether there is an override controller is judged once, on the first call, so the error is
    // logged once at most. That call must come after the animator has its override controller;
    // otherwise -1 is returned from then on.
    if (!overridesRead_) {
        overridesRead_ = true;
        haveOverrides_ = OverridesOf(animator.Get()) != nullptr;
        if (!haveOverrides_) Engine::Debug::LogError("Can't get animator override!", this);
    }
    auto overrides = haveOverrides_ ? OverridesOf(animator.Get()) : nullptr;
    auto clip = overrides ? overrides->Get(baseName) : nullptr;
    return clip ? clip->length() : -1.0f;
}

float PlayerAnimationController::ShootAnimationLength() {
    // Negative means not read yet; once a clip's length is stored, a clip swapped in later does
    // not change it.
    if (shootLength_ < 0) {
        const float l = ClipLength(kShootClip);
        shootLength_ = l < 0 ? kUnknownShootLength : l;
    }
    return shootLength_;
}

float PlayerAnimationController::AbilityShootAnimationLength() {
    if (abilityShootLength_ < 0) {
        const float l = ClipLength(kAbilityShootClip);
        abilityShootLength_ = l < 0 ? kUnknownShootLength : l;
    }
    return abilityShootLength_;
}

void PlayerAnimationController::KeepPositions(const Animation::Animator& a) {
    using Type = Animation::AnimatorControllerParameterType;
    // Positions hold for one animator and one parameter layout; LateUpdate compares both and calls
    // this again when either differs. A negative position sends the writers back to the hash and
    // name.
    positions_.of = a.GetInstanceID();
    positions_.layout = a.parameterLayout();
    positions_.state = a.ParameterPosition(param::State.id, Type::Int);
    positions_.moveSpeed = a.ParameterPosition(param::MoveSpeedMultiplier.id, Type::Float);
    positions_.shootSpeed = a.ParameterPosition(param::ShootSpeedMultiplier.id, Type::Float);
    positions_.abilityShootSpeed = a.ParameterPosition(param::AbilityShootSpeedMultiplier.id, Type::Float);
    positions_.preWalk = a.ParameterPosition(param::PreWalkSpeed.id, Type::Float);
}

// A parameter the controller lacks is written by name, which warns as before.
inline void PlayerAnimationController::WriteFloat(Animation::Animator& a, int32_t position, int32_t id,
                                           std::string_view name, float v) {
    if (position >= 0) {
        a.SetFloatAt(position, v);
    } else {
        a.SetFloat(id, v, name);
    }
}

inline void PlayerAnimationController::WriteState(Animation::Animator& a, int32_t state, bool remember) {
    if (positions_.state >= 0) {
        a.SetIntegerAt(positions_.state, state);
    } else {
        a.SetInteger(param::State.id, state, param::State.name);
    }
    // Holds the last state written with remember set; LateUpdate tests it for Idle to allow the
    // turning states.
    if (remember) remembered_ = state;
}

void PlayerAnimationController::LateUpdate() {
    // Nothing below destroys either, so one look-up each serves the frame.
    Animation::Animator* a = animator.Get();
    PlayerBaseEntity* e = entity.Get();
    if (!a || !e) return;
    // The parameters written every frame, found again only for another animator or controller.
    if (a->GetInstanceID() != positions_.of || a->parameterLayout() != positions_.layout) KeepPositions(*a);
    // Only the yaw of the Euler angles is read: the same value without the other two angles, worked
    // out again only when the rotation's bits moved.
    const float yaw =
        yaw_.Get(e->transform()->rotation(), [](const glm::quat& r) { return glm::degrees(glm::yaw(r)); });
    // The first frame has no earlier yaw, so it counts as no turn.
    const float yawChange = haveYaw_ ? yaw - lastYaw_ : 0.0f;
    // Stored before the lock check, so turning while locked does not show up as one big jump after
    // the unlock.
    lastYaw_ = yaw;
    haveYaw_ = true;
    if (lockInIdle_) {
        // Idle is written once per lock without being remembered, and the return also leaves the
        // speed parameters as they were.
        if (!idleForced_) {
            idleForced_ = true;
            WriteState(*a, Idle, false);
        }
        return;
    }
    const bool own = e->IsLocalPlayer();
    PlayerController* controller = own ? e->GetComponent<PlayerController>() : nullptr;
    // The order is the priority: death beats shooting, shooting beats moving, and idle is what
    // remains.
    if (e->IsKilled()) {
        // Only a dead character's frame reads its ability.
        const auto ability = links.currentAbility ? links.currentAbility() : std::nullopt;
        // A death can cut an activation short before OnActivateAbilityEnded clears the flag, so it
        // is cleared here.
        a->SetBool(param::ActivateAbility.id, false, param::ActivateAbility.name);
        if (ability && ability->haveDeactivateAbilityAnimation)
            a->SetBool(param::DeactivateAbility.id, false, param::DeactivateAbility.name);
        WriteState(*a, Dead, true);
    } else if (e->IsShooting()) {
        WriteState(*a, Shooting, true);
    } else if (own ? e->IsMoving() : e->MovingFlag()) {
        // Turning sharply from idle plays the turning states until the body runs at full speed.
        if (own && remembered_ == Idle && std::abs(yawChange) > kTurnThreshold) {
            if (controller && controller->CurrentSpeed() == e->MoveSpeed()) {
                WriteState(*a, Moving, true);
            } else {
                // Not remembered, so remembered_ stays Idle and the next sharp turn can use these
                // states too.
                WriteState(*a, yawChange > 0 ? TurnPositive : TurnNegative, false);
            }
        } else {
            // Also not remembered: a walk begun from idle can still break into a turning state.
            WriteState(*a, Moving, false);
        }
    } else {
        WriteState(*a, Idle, true);
    }
    float speed;
    float fireRate = 0;
    if (own) {
        speed = controller ? controller->CurrentSpeed() : 0.0f;
    } else {
        const float moved = glm::length(e->FrameDisplacement());
        // One look-up of the buffs serves both statistics; the walk speed is half the move speed.
        const auto [moveSpeed, rate] = e->MoveSpeedAndFireRate();
        fireRate = rate;
        // A remote character's speed is judged from its movement: with move speed 6 and a frame of
        // 0.02 seconds, 0.12 or more counts as 6 and anything less as 3, even standing still.
        speed = moved >= moveSpeed * Engine::Time::deltaTime() ? moveSpeed : moveSpeed * 0.5f;
    }
    if (own) fireRate = e->FireRate();
    WriteFloat(*a, positions_.moveSpeed, param::MoveSpeedMultiplier.id, param::MoveSpeedMultiplier.name,
               moveAnimationSpeedMultiplier * speed / kAnimationSpeedUnit);
    // The clip is sped up to fit the fire rate: a length of 0.5 at rate 4 gives 2.
    WriteFloat(*a, positions_.shootSpeed, param::ShootSpeedMultiplier.id, param::ShootSpeedMultiplier.name,
               ShootAnimationLength() * fireRate);
    WriteFloat(*a, positions_.abilityShootSpeed, param::AbilityShootSpeedMultiplier.id,
               param::AbilityShootSpeedMultiplier.name, AbilityShootAnimationLength() * fireRate);
    WriteFloat(*a, positions_.preWalk, param::PreWalkSpeed.id, param::PreWalkSpeed.name,
               e->MovingFlag() ? kPreWalkSpeed : 0.0f);
}

void PlayerAnimationController::OnShootEvent() {
    const auto ability = links.currentAbility ? links.currentAbility() : std::nullopt;
    // Returns before ShootMoment, so a blocked shot neither notifies listeners nor changes the
    // attack type.
    if (ability && ability->active && ability->blockShootWithActiveAbility) return;
    ShootMoment.Raise();
    switch (defaultAttackAnimation) {
        case AttackAnimationType::Main:
            attackType_ = AttackAnimationType::Main;
            break;
        case AttackAnimationType::Alternative:
            attackType_ = AttackAnimationType::Alternative;
            break;
        case AttackAnimationType::Consistently:
            // Alternates from the type used last: Main, Alternative, Main; any other previous
            // value gives Main.
            attackType_ = attackType_ == AttackAnimationType::Main ? AttackAnimationType::Alternative
                                                                   : AttackAnimationType::Main;
            break;
        case AttackAnimationType::Random:
            // A draw of 0.49 gives Main and 0.5 Alternative; without a random source it is Main.
            attackType_ = (links.random01 ? links.random01() : 0.0f) < 0.5f
                              ? AttackAnimationType::Main
                              : AttackAnimationType::Alternative;
            break;
    }
    if (animator) animator->SetInteger("AttackType", static_cast<int32_t>(attackType_));
}

void PlayerAnimationController::SetAbilityLayers(bool on) {
    if (!abilityLayersReady_ || !animator) return;
    animator->SetLayerWeight(kAbilityLayer, on ? 1.0f : 0.0f);
    // The two weights are opposites: switching one layer on switches the other off.
    animator->SetLayerWeight(kShootLayer, on ? 0.0f : 1.0f);
    // Set here but not cleared when the layers switch back: OnDeactivateAbilityEnded or the
    // character's death clears it, so ordinary shooting stays blocked until the deactivation has
    // ended.
    if (on && blockShootLayerWhenUseAbility) animator->SetBool("BlockUsualShoot", true);
}

void PlayerAnimationController::OnAbilityActivated(const Ability& ability) {
    if (ability.lockInIdleState) {
        lockInIdle_ = true;
        // Rearms the single Idle write in LateUpdate for this lock.
        idleForced_ = false;
    }
    if (ability.haveActivateAbilityAnimation && animator) animator->SetBool("ActivateAbility", true);
    SetAbilityLayers(true);
}

void PlayerAnimationController::OnAbilityDeactivated(const Ability& ability) {
    SetAbilityLayers(false);
    // The lock ends as deactivation begins, not when its animation ends, and regardless of this
    // ability's flags.
    lockInIdle_ = false;
    if (ability.haveDeactivateAbilityAnimation && animator) animator->SetBool("DeactivateAbility", true);
}

void PlayerAnimationController::OnActivateAbilityEnded() {
    // The counterpart of OnAbilityActivated, which leaves the flag on until this call.
    if (animator) animator->SetBool("ActivateAbility", false);
}

void PlayerAnimationController::OnDeactivateAbilityEnded() {
    if (!animator) return;
    const auto ability = links.currentAbility ? links.currentAbility() : std::nullopt;
    if (ability && ability->haveDeactivateAbilityAnimation) {
        animator->SetBool("DeactivateAbility", false);
        animator->SetBool("AlternativeDeactivateAbility", false);
    }
    // Outside the ability check, so the block is lifted even when no current ability is known.
    if (abilityLayersReady_ && blockShootLayerWhenUseAbility) animator->SetBool("BlockUsualShoot", false);
}

void PlayerAnimationController::ApplyAbilityAnimations(
    const std::string& abilityKey, const std::vector<std::shared_ptr<Animation::AnimationClip>>& clips) {
    if (auto overrides = OverridesOf(animator.Get()))
        CombatConstructionSystem::AbilityAnimationOverrides::Apply(*overrides, abilityKey, clips);
    // Set even without an override controller, so the layer switching works either way.
    abilityLayersReady_ = true;
    // Repeated calls replace clips but must not add the kill handler again.
    if (subscribedKills_) return;
    subscribedKills_ = true;
    PlayerBaseEntity::S().AnyPlayerKilled.Add(
        Engine::EventKey::Of(this), [this](PlayerBaseEntity* dead, auto*) {
            // Tests this controller's own flags, but the block is cleared on the killed
            // character's animator.
            if (!abilityLayersReady_ || !blockShootLayerWhenUseAbility || !dead || !dead->characterView)
                return;
            PlayerAnimationController* other = dead->characterView->animationController.Get();
            if (other && other->animator) other->animator->SetBool("BlockUsualShoot", false);
        }).Detach();
}

void PlayerAnimationController::PlayAlternativeDeactivation(bool flag) {
    // Acts on false alone; true changes nothing. OnDeactivateAbilityEnded clears the flag again if
    // the current ability has a deactivation animation.
    if (!flag && animator) animator->SetBool("AlternativeDeactivateAbility", true);
}

void PlayerAnimationController::SetAnimatorEnabled(bool on) {
    if (animator) animator->SetEnabled(on);
}

}  // namespace Quillory::Match
