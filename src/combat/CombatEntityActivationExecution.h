/*
 * Declares the settings that shape how an entity is placed and activated, and the hooks a subclass
 * can replace: which target is picked and what follows the activation. One field carries the new
 * id from the sending step to the local run, another keeps the entity of the latest attempt, empty
 * if there was none.
 */
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}

namespace CombatConstructionSystem {

class CombatDamageableGetter;
class CombatEntityGetter;
class CombatTransformPointGetter;
class IDamageable;

// Switches an entity on at a point, on the owner with a new entity id that travels to the others.
class CombatEntityActivationExecution : public CombatExecution {
public:
    int32_t synchID = -1;
    Engine::Ref<CombatEntityGetter> entityGetter;
    Engine::Ref<CombatTransformPointGetter> pointGetter;
    Engine::Ref<CombatDamageableGetter> targetDamageableGetter;
    bool standOnTarget = false;
    // Passed on as keepOnTargetDeath: true leaves a standing entity on when its target is killed,
    // false switches it off.
    bool detachIfKilled = false;
    bool dontGetRotationFromPoint = false;
    bool setParentToPoint = false;
    bool rotationOnStartFromPoint = false;
    // Takes the point from this side's own getter instead of the passed values, so a receiver
    // doesn't use the sent position.
    bool useLocalData = false;
    CombatEventExecution activateEventExecution{"Activate"};

    static void Register(Engine::ComponentRegistry& registry);

    CombatExcecutionNetworkRule DefaultNetworkRule() const override { return CombatExcecutionNetworkRule::Synch; }
    virtual IDamageable* TargetDamageable();
    CombatEntity* LastActivatedEntity() const { return lastEntity.Get(); }

    void SendSynch() override;
    void ExecuteDirect(const Realtime::RealtimeList& args) override;

protected:
    void OnExecute() override;
    // Called after the entity's Activate and before activateEventExecution, with lastEntity
    // already set.
    virtual void OnEntityActivated() {}
    void ActivateEntity(glm::vec3 position, glm::quat rotation, IDamageable* target, int32_t entityId,
                        Engine::Transform* pointNode);
    glm::vec3 PointPosition();
    glm::quat PointRotation();
    Engine::Transform* PointNodeOrOwn();

    int32_t pendingEntityId = -1;

private:
    Engine::Ref<CombatEntity> lastEntity;
};

}  // namespace CombatConstructionSystem
