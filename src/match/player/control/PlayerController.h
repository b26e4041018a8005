/*
 * Declares the controller that reads the stick each frame and drives the entity, its weapon state
 * and its target. Optional links supply match state, camera and visibility, and Start fills the
 * unset ones from the per-world defaults. Movement, standing and delayed target changes share the
 * private flags below, so their order within Update matters.
 */
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class AmmoController;
class IJoystickInput;
class ITargetable;
class MyLocalPlayerEntity;
class PlayerBaseEntity;
class PlayerTargetFindController;

// Turns the stick into movement, facing, target choice and the decision to shoot for the local
// human player's own entity.
class PlayerController : public Engine::Behaviour {
  public:
    // Speed gained or lost per second: from rest, a wanted speed of 5 takes half a second.
    static constexpr float kAcceleration = 10;
    static constexpr float kSettleTime = 0.5f;
    static constexpr float kRunThreshold = 0.4f;
    // Stick length at which the proportional run speed reaches the full move speed.
    static constexpr float kFullSpeed = 0.65f;

    struct Links {
        std::function<bool()> isMatchRunning;
        // The player camera's pivot rotation.
        std::function<glm::quat()> cameraRotation;
        std::function<int32_t()> ammoSlotsBonus;
        std::function<bool(ITargetable*)> isUnitVisible;
        std::function<ITargetable*(glm::vec3 position)> placeFakeTarget;
    };

    struct Statics {
        // What the composition root supplies to every controller whose own link is unset.
        Links defaults;
    };
    static Statics& S();
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<PlayerBaseEntity> entity;
    Engine::Ref<MyLocalPlayerEntity> localEntity;
    Engine::Ref<PlayerTargetFindController> targetFinder;
    Engine::Ref<AmmoController> ammo;
    Engine::RefTo<IJoystickInput> joystick;
    Links links;
    // Seconds without a target before the next search; the second value applies when the old
    // target was killed or went out of sight.
    float delayOnChangeTarget = 0.5f;
    float delayOnChangeTargetOnKill = 0.3f;
    // Switches Turn from covering a share of the remaining angle to a fixed number of degrees per
    // second.
    bool constantRateRotation = false;
    // While set, moving no longer turns the body along its path; it faces the current target
    // instead.
    bool rotationBlocked = false;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    float AmmoForShoot() const;
    float MinAmmoForShoot() const;
    int32_t AmmoSlots() const;
    bool CanAct() const;
    bool HasMoved() const { return hasMoved_; }
    void ClearHasMoved() { hasMoved_ = false; }
    float CurrentSpeed() const { return currentSpeed_; }
    glm::vec3 TargetRotation() const { return targetRotation_; }
    void SetTargetRotation(glm::quat rotation);
    void SetupAmmo(bool keepFill);
    // Only records the wish; Update carries it out on a controllable frame outside an attack.
    void RequestTargetRefresh() { refreshRequested_ = true; }
    bool TargetRefreshRequested() const { return refreshRequested_; }
    void ChangeTarget(ITargetable* target, bool delayed, bool afterKill);
    void RefreshTarget();
    bool CanShoot();
    bool IsChangePending() const { return pendingChange_.IsRunning(); }

  private:
    bool IsLost(ITargetable* t) const;
    void EndAttack();
    void FaceTarget(ITargetable* t);
    void Turn(float dt);
    Engine::Routine SettleRoutine();
    Engine::Routine DelayedChange(float seconds);

    // In degrees; Turn uses only y, the yaw.
    glm::vec3 targetRotation_{0};
    glm::vec3 movement_{0};
    // Gates target changes and shooting until the first move after a start or respawn.
    bool hasMoved_ = false;
    float currentSpeed_ = 0;
    // Remembers that this hold of the stick passed the run threshold, so dropping below it eases
    // the speed down.
    bool wasRunning_ = false;
    bool settled_ = false;
    bool idle_ = true;
    // Set by a move or a new target, and cleared by CanShoot once the body faces closely enough.
    bool facingCheck_ = false;
    bool refreshRequested_ = false;
    Engine::RoutineHandle settle_, pendingChange_;
};

}  // namespace Quillory::Match
