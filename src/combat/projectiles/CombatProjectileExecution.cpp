/*
 * Launches a projectile on the owner and repeats the launch on the receiving clients under the
 * same entity id. SendSynch reads the getters once, keeps the result in held and sends it;
 * OnExecute then launches from held, so owner and receivers start from the same values.
 * ExecuteDirect is the receiving side and rebuilds the launch from the arguments. On both sides
 * activation comes before SetProjectileTarget, which acts on the last activated entity.
 */
#include "combat/projectiles/CombatProjectileExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatLinks.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/CombatUnit.h"
#include "combat/damage/CombatTargetGetter.h"
#include "combat/projectiles/CombatProjectile.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"

namespace CombatConstructionSystem {

void CombatProjectileExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatProjectileExecution>(registry, "CombatProjectileExecution")
        .EntityActivation()
        .Ref("targetPositionGetter", &CombatProjectileExecution::targetPositionGetter)
        .Ref("targetGetter", &CombatProjectileExecution::targetGetter)
        .Value("dontSynchStartPointPosition", &CombatProjectileExecution::dontSynchStartPointPosition)
        .Value("localCorrection", &CombatProjectileExecution::localCorrection);
}

using Realtime::ValueType;

// The base class's target wins; targetGetter is asked only when the base has none.
IDamageable* CombatProjectileExecution::TargetDamageable() {
    if (IDamageable* d = CombatEntityActivationExecution::TargetDamageable()) return d;
    CombatTargetGetter* g = targetGetter.Get();
    Quillory::Match::ITargetable* t = g ? g->Get() : nullptr;
    return t ? t->Damageable() : nullptr;
}

glm::vec3 CombatProjectileExecution::FallbackTargetPoint() {
    CombatTargetGetter* g = targetGetter.Get();
    Quillory::Match::ITargetable* t = g ? g->Get() : nullptr;
    IDamageable* d = t ? t->Damageable() : nullptr;
    if (d && d->mainTransform()) return d->mainTransform()->position();
    return transform()->position() + transform()->forward() * 5.0f;
}

glm::vec3 CombatProjectileExecution::TargetPoint() {
    CombatTransformPointGetter* g = targetPositionGetter.Get();
    return g ? g->Point() : FallbackTargetPoint();
}

// An activated entity that is not a CombatProjectile, or no entity at all, is left alone by the
// cast.
void CombatProjectileExecution::SetProjectileTarget(glm::vec3 point) {
    if (auto* p = dynamic_cast<CombatProjectile*>(LastActivatedEntity())) p->SetTargetPosition(point);
}

void CombatProjectileExecution::SendSynch() {
    CombatUnit* unit = GetCombatUnit();
    if (!unit) return;
    pendingEntityId = unit->NextId();
    Held h{PointPosition(), PointRotation(), TargetDamageable(), TargetPoint()};
    glm::vec3 offset(0);
    std::string targetId;
    if (h.target && !h.target->mainTransform()) {
        // Launched with no target on every client rather than on the owner alone.
        SubLogger().LogError("Target.mainTransform is null!");
        h.target = nullptr;
    }
    if (h.target) {
        // The aim point relative to the target, so that a receiver can apply it to wherever it
        // sees that target.
        offset = h.targetPoint - h.target->mainTransform()->position();
        targetId = h.target->DamagableId();
    }
    held = h;
    // The order is a contract with ExecuteDirect, which checks and reads these six by index:
    // position, rotation, offset, target id, entity id, target point.
    unit->SendExecution(this, {h.position, h.rotation, offset, targetId, pendingEntityId, h.targetPoint});
}

void CombatProjectileExecution::OnExecute() {
    std::optional<Held> h = std::move(held);
    // Moving from an optional leaves it engaged, so without the reset the next launch could reuse
    // this one's values.
    held.reset();
    CombatTransformPointGetter* p = pointGetter.Get();
    if (!p) SubLogger().LogError("Missed pointGetter reference!");
    if (h) {
        ActivateEntity(h->position, h->rotation, h->target.Get(), pendingEntityId, p ? p->PointNode() : nullptr);
    } else {
        // With nothing held, the getters are read now instead.
        ActivateEntity(PointPosition(), PointRotation(), TargetDamageable(), pendingEntityId, p ? p->PointNode() : nullptr);
    }
    // The id belongs to one launch only, so it is cleared once used.
    pendingEntityId = -1;
    CombatEntity* entity = LastActivatedEntity();
    if (entity && GetCombatUnit()) GetCombatUnit()->SyncEntity(entity, entity->EntityId());
    SetProjectileTarget(h ? h->targetPoint : TargetPoint());
}

void CombatProjectileExecution::ExecuteDirect(const Realtime::RealtimeList& args) {
    // Checked in full before any effect, so a short or mistyped list raises no event and launches
    // nothing; extra arguments are ignored.
    if (args.size() < 6 || !args[0].Is(ValueType::Vector3) || !args[1].Is(ValueType::Quaternion) ||
        !args[2].Is(ValueType::Vector3) || !args[3].Is(ValueType::String) || !args[4].Is(ValueType::Int32) ||
        !args[5].Is(ValueType::Vector3)) {
        SubLogger().LogError("Malformed projectile launch dropped");
        return;
    }
    // Raised by hand, because this path does not pass through OnExecute.
    onExecute.Invoke(this, nullptr);
    glm::vec3 position = dontSynchStartPointPosition ? PointPosition() : args[0].AsVector3();
    // An empty id means a launch without a target; the sent point then stands uncorrected.
    IDamageable* target = args[3].AsString().empty() ? nullptr : CombatLinks::FindDamageable(args[3].AsString());
    int32_t id = args[4].AsInt32();
    ActivateEntity(position, args[1].AsQuaternion(), target, id, nullptr);
    CombatEntity* entity = LastActivatedEntity();
    if (entity && GetCombatUnit()) GetCombatUnit()->SyncEntity(entity, id);
    glm::vec3 point = args[5].AsVector3();
    if (target && localCorrection && target->mainTransform()) {
        // Moves 80% of the way to the target as seen here. With a sent point of (0,0,10), a local
        // target at (2,0,10) and no offset, the result is (1.6,0,10).
        point = glm::mix(point, target->mainTransform()->position() + args[2].AsVector3(), LocalCorrectionFactor);
    }
    SetProjectileTarget(point);
}

}  // namespace CombatConstructionSystem
