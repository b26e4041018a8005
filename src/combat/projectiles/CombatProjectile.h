/*
 * Keeps a projectile's state from launch to deactivation and offers its target, target point and
 * launch transform to point getters through ICombatProjectileTargetSource. Registered fields
 * choose between one tinted visual and a default and enemy pair, and whether showing and hiding
 * wait two frames.
 */
#pragma once
#include <string>

#include "combat/CombatEntity.h"
#include "combat/points/ICombatPointSources.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

struct CombatCollisionHit;

// A combat entity launched toward a target point, with a look for teammates or for enemies.
class CombatProjectile : public CombatEntity, public ICombatProjectileTargetSource {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        // The player camera's projection and slope, set by the camera.
        bool cameraOrthographic = false;
        // In degrees; ChooseLook reads it only while the camera is orthographic.
        float slopeAngle = 40;
    };

    CombatEventExecution projectileInitializedEvent{"ProjectileInitialized"};
    CombatEventExecution projectileDeactivatedEvent{"ProjectileDeactivated"};
    // Selects tintedVisual in place of the pair, and also turns the length scaling of
    // scale2DBullet off.
    bool useTintedVisualSettings = false;
    Engine::Ref<Engine::Component> tintedVisual;
    Engine::Ref<Engine::Component> defaultVisual;
    Engine::Ref<Engine::Component> enemyVisual;
    bool activateVisualWithDelay = false;
    bool singleVisual = false;
    bool deactivateVisualWithDelay = false;
    bool scale2DBullet = false;
    std::string soundCollisionEventPath;

    IDamageable* Target() const override { return CombatEntity::Target(); }
    void Activate(IDamageable* target, bool standOnTarget, Engine::Transform* point, CombatEntity* parent,
                  bool keepOnTargetDeath) override;
    void Deactivate() override;

    void SetTargetPosition(glm::vec3 point);
    glm::vec3 TargetPosition() const override { return targetPosition; }
    Engine::Transform* ActivationTransform() const override { return activationTransform.Get(); }
    void RestartVisual();
    // Skips the delay, the deactivated event and the hiding of visuals; Deactivate uses it when
    // the object is already inactive.
    void DeactivateNow() { CombatEntity::Deactivate(); }
    void PlayCollisionSound(const CombatCollisionHit& hit);
    bool IsDeactivating() const { return deactivating; }

    void OnDestroy() override;

private:
    Engine::Routine LookRoutine();
    Engine::Routine DelayedDeactivation();
    void ChooseLook();
    bool AllyLookChosen();

    glm::vec3 targetPosition{0};
    // Null for a launch received from another client, as ExecuteDirect passes no point node.
    Engine::Ref<Engine::Transform> activationTransform;
    Engine::RoutineHandle lookRoutine;
    Engine::RoutineHandle delayedRoutine;
    // True from the start of a delayed deactivation until its two frames have passed.
    bool deactivating = false;
};

}  // namespace CombatConstructionSystem
