/*
 * Places an entity and switches it on, by two paths that meet in ActivateEntity. On the sending
 * side SendSynch takes a new id from the unit, sends the pose and target, and leaves the id for
 * OnExecute, which reads the getters again and activates the entity. On the receiving side
 * ExecuteDirect rebuilds the pose, target and id from the list. Both paths then hand the entity to
 * the unit's SyncEntity. SendSynch has to come before OnExecute, or the entity gets the id -1.
 */
#include "combat/CombatEntityActivationExecution.h"

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatLinks.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/CombatUnit.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Transform.h"

namespace CombatConstructionSystem {

void CombatEntityActivationExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityActivationExecution>(registry, "CombatEntityActivationExecution")
        .Execution()
        .Value("synchID", &CombatEntityActivationExecution::synchID)
        .Ref("entityGetter", &CombatEntityActivationExecution::entityGetter)
        .Ref("pointGetter", &CombatEntityActivationExecution::pointGetter)
        .Ref("targetDamageableGetter", &CombatEntityActivationExecution::targetDamageableGetter)
        .Value("standOnTarget", &CombatEntityActivationExecution::standOnTarget)
        .Value("detachIfKilled", &CombatEntityActivationExecution::detachIfKilled)
        .Value("dontGetRotationFromPoint", &CombatEntityActivationExecution::dontGetRotationFromPoint)
        .Value("setParentToPoint", &CombatEntityActivationExecution::setParentToPoint)
        .Value("rotationOnStartFromPoint", &CombatEntityActivationExecution::rotationOnStartFromPoint)
        .Value("useLocalData", &CombatEntityActivationExecution::useLocalData)
        .Event("activateEventExecution", &CombatEntityActivationExecution::activateEventExecution);
}

IDamageable* CombatEntityActivationExecution::TargetDamageable() {
    CombatDamageableGetter* g = targetDamageableGetter.Get();
    return g ? g->Get() : nullptr;
}

glm::vec3 CombatEntityActivationExecution::PointPosition() {
    CombatTransformPointGetter* p = pointGetter.Get();
    return p ? p->Point() : transform()->position();
}

glm::quat CombatEntityActivationExecution::PointRotation() {
    CombatTransformPointGetter* p = pointGetter.Get();
    return p ? p->Rotation() : transform()->rotation();
}

// Falls back to this execution's own transform both without a getter and when the getter has no
// node, so there is a node to use as parent.
Engine::Transform* CombatEntityActivationExecution::PointNodeOrOwn() {
    CombatTransformPointGetter* p = pointGetter.Get();
    Engine::Transform* node = p ? p->PointNode() : nullptr;
    return node ? node : transform();
}

void CombatEntityActivationExecution::ActivateEntity(glm::vec3 position, glm::quat rotation, IDamageable* target,
                                                     int32_t entityId, Engine::Transform* pointNode) {
    // Cleared first, so that after an early return the callers see no entity and skip SyncEntity
    // instead of passing on the one from the previous run.
    lastEntity.Reset();
    CombatEntityGetter* getter = entityGetter.Get();
    if (!getter) {
        SubLogger().LogError("Link not setted for entityGetter");
        return;
    }
    CombatEntity* entity = getter->Entity();
    if (!entity) return;
    if (!pointGetter) SubLogger().LogError("Missed pointGetter!");
    Engine::Transform* node = entity->transform();
    // Parenting leaves the passed position unused: the entity sits at the node's origin, with no
    // rotation of its own relative to it.
    if (setParentToPoint) {
        node->SetParent(PointNodeOrOwn(), true);
        node->SetLocalPosition(glm::vec3(0));
        node->SetLocalRotation(glm::quat(1, 0, 0, 0));
    } else {
        glm::vec3 pos = useLocalData ? PointPosition() : position;
        glm::quat rot = dontGetRotationFromPoint ? glm::quat(1, 0, 0, 0) : (useLocalData ? PointRotation() : rotation);
        node->SetPosition(pos);
        node->SetRotation(rot);
    }
    node->SetLocalScale(glm::vec3(1));
    // Comes after the other rotation settings, so it overrides both the identity set under a
    // parent and dontGetRotationFromPoint.
    if (rotationOnStartFromPoint) node->SetRotation(useLocalData ? PointRotation() : rotation);
    entity->gameObject()->SetActive(true);
    // The id has to be in place before Activate, whose event may already lead to a Deactivate that
    // unregisters by it.
    entity->SetEntityId(entityId);
    if (useLocalData) pointNode = PointNodeOrOwn();
    entity->Activate(target, standOnTarget, pointNode, GetCombatEntity(), detachIfKilled);
    lastEntity = entity;
    OnEntityActivated();
    activateEventExecution.Invoke(this, nullptr);
}

void CombatEntityActivationExecution::SendSynch() {
    CombatUnit* unit = GetCombatUnit();
    if (!unit) return;
    pendingEntityId = unit->NextId();
    glm::vec3 position = PointPosition();
    glm::quat rotation = PointRotation();
    Realtime::RealtimeList args;
    IDamageable* target = TargetDamageable();
    // The list has two shapes, which the receiver tells apart by length: five values with a target
    // that has a main transform, three without. With the point at (5,0,0) and the target at
    // (3,0,0), the third of five values is the offset (2,0,0).
    if (target && target->mainTransform()) {
        args = {position, rotation, position - target->mainTransform()->position(), target->DamagableId(),
                pendingEntityId};
    } else {
        args = {position, rotation, pendingEntityId};
    }
    unit->SendExecution(this, args);
}

void CombatEntityActivationExecution::OnExecute() {
    if (!pointGetter) SubLogger().LogError("Missed pointGetter reference!");
    CombatTransformPointGetter* p = pointGetter.Get();
    ActivateEntity(PointPosition(), PointRotation(), TargetDamageable(), pendingEntityId, p ? p->PointNode() : nullptr);
    // The id is used up here, so a later run without SendSynch can't give it to a second entity.
    pendingEntityId = -1;
    CombatEntity* entity = lastEntity.Get();
    if (entity && GetCombatUnit()) GetCombatUnit()->SyncEntity(entity, entity->EntityId());
}

void CombatEntityActivationExecution::ExecuteDirect(const Realtime::RealtimeList& args) {
    glm::vec3 position = args.at(0).AsVector3();
    glm::quat rotation = args.at(1).AsQuaternion();
    IDamageable* target = nullptr;
    int32_t entityId;
    // The offset is added to where the target stands on this side: (2,0,0) with the target at
    // (4,0,0) gives (6,0,0). If the target isn't found or has no main transform, the sent position
    // is used as it is and the target becomes null.
    if (args.size() > 3) {
        target = CombatLinks::FindDamageable(args.at(3).AsString());
        if (target && target->mainTransform()) {
            position = target->mainTransform()->position() + args.at(2).AsVector3();
        } else {
            target = nullptr;
        }
        entityId = args.at(4).AsInt32();
    } else {
        entityId = args.at(2).AsInt32();
    }
    ActivateEntity(position, rotation, target, entityId, nullptr);
    CombatEntity* entity = lastEntity.Get();
    if (entity && GetCombatUnit()) GetCombatUnit()->SyncEntity(entity, entityId);
}

}  // namespace CombatConstructionSystem
