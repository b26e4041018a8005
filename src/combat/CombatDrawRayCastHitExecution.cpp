/*
 * Draws a line from a start point to a target or to whatever a ray meets. OnExecute asks EndPoint
 * for the far end, which prefers a close enough target from the getter and otherwise casts a ray,
 * and DrawToPoint then places the line and its effects. Hide undoes the drawing and runs on both
 * Bind and OnReset. The hit target is kept in hitted, and SendSynch passes the execution on
 * through the unit with the entity's id.
 */
#include "combat/CombatDrawRayCastHitExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatLinks.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace CombatConstructionSystem {

void CombatDrawRayCastHitExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDrawRayCastHitExecution>(registry, "CombatDrawRayCastHitExecution")
        .Execution()
        .Ref("lineStartPoint", &CombatDrawRayCastHitExecution::lineStartPoint)
        .Ref("_lineRenderer", &CombatDrawRayCastHitExecution::_lineRenderer)
        .Ref("combatEntity", &CombatDrawRayCastHitExecution::combatEntity)
        .Value("distanceRay", &CombatDrawRayCastHitExecution::distanceRay)
        .Ref("effectContainer", &CombatDrawRayCastHitExecution::effectContainer)
        .Ref("effectStartLine", &CombatDrawRayCastHitExecution::effectStartLine)
        .Ref("effectEndLine", &CombatDrawRayCastHitExecution::effectEndLine)
        .Ref("damagableTargetGetter", &CombatDrawRayCastHitExecution::damagableTargetGetter)
        .Value("distanceForTargetToTransform", &CombatDrawRayCastHitExecution::distanceForTargetToTransform)
        .Value("targetOffset", &CombatDrawRayCastHitExecution::targetOffset);
}

namespace {
ICombatPlayerEntity* OwnerPlayer(CombatUnit* unit) {
    return unit ? dynamic_cast<ICombatPlayerEntity*>(unit->NetworkOwner()) : nullptr;
}
}  // namespace

void CombatDrawRayCastHitExecution::Bind(CombatUnit* unit, CombatEntity*) {
    // The entity set on this block is bound, not the one passed in, so later calls work with
    // combatEntity.
    CombatExecution::Bind(unit, combatEntity.Get());
    CombatEntity* e = combatEntity.Get();
    if (e && unit) {
        // The id is drawn only when both entity and unit exist. The same number goes to the unit
        // and to the entity, which SendSynch later reads back.
        const int32_t id = unit->NextId();
        unit->SyncEntity(e, id);
        e->SetEntityId(id);
    }
    Hide();
}

// Takes the first point available: the configured start, then the owning player's weapon aim
// point, then this object's own position.
glm::vec3 CombatDrawRayCastHitExecution::Origin() const {
    if (Engine::Transform* s = lineStartPoint.Get()) return s->position();
    if (ICombatPlayerEntity* p = OwnerPlayer(GetCombatUnit())) {
        if (Engine::Transform* a = p->WeaponAimPoint()) return a->position();
    }
    return transform()->position();
}

glm::vec3 CombatDrawRayCastHitExecution::EndPoint() {
    const glm::vec3 o = Origin();
    if (CombatDamageableGetter* g = damagableTargetGetter.Get()) {
        IDamageable* t = g->Get();
        if (t && t->mainTransform()) {
            // The setting is in squared units: 25 accepts a target up to 5 units away, and one at
            // 6 units gives 36 and falls through to the ray.
            const glm::vec3 d = t->mainTransform()->position() - o;
            // The squared distance is what is compared with the setting.
            if (glm::dot(d, d) <= distanceForTargetToTransform) {
                hitted = DamageableRef(t);
                return t->mainTransform()->position();
            }
        }
    }
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    IDamageable* ownerDamageable = owner ? owner->Damageable() : nullptr;
    glm::vec3 forward = transform()->forward();
    if (ownerDamageable && ownerDamageable->mainTransform()) forward = ownerDamageable->mainTransform()->forward();
    const auto hits = Engine::Physics::RaycastAll(o, forward, distanceRay, Engine::Physics::DefaultRaycastLayers,
                                                  Engine::QueryTriggerInteraction::Collide);
    for (const auto& h : hits) {
        Engine::Collider* c = h.collider.Get();
        if (!c) continue;
        IDamageable* d = CombatLinks::DamageableByCollider(c);
        const bool character = d && dynamic_cast<IDamageDealer*>(d);
        // The ray also reports triggers, but a trigger stops the line only if it belongs to a
        // damageable that is a damage dealer too.
        if (c->isTrigger() && !character) continue;
        auto* asUnit = dynamic_cast<CombatUnit*>(d);
        // Without this skip, the line could end on the local player's own collider.
        if (asUnit && asUnit->IsLocalPlayer()) continue;
        // A prop still ends the line at the hit point but is not recorded as a target.
        hitted = DamageableRef(CombatLinks::IsProp(d) ? nullptr : d);
        return h.point;
    }
    glm::vec3 shootForward = forward;
    // The weapon's direction serves only when nothing was hit; the ray itself followed the owner's
    // or this object's forward.
    if (ICombatPlayerEntity* p = OwnerPlayer(unit)) {
        if (Engine::Transform* s = p->WeaponShootPoint()) shootForward = s->forward();
    }
    return o + shootForward * distanceRay;
}

void CombatDrawRayCastHitExecution::OnExecute() {
    const glm::vec3 end = EndPoint();
    // An end point of exactly zero counts as no point, and nothing is drawn.
    if (end != glm::vec3(0)) DrawToPoint(end);
}

void CombatDrawRayCastHitExecution::OnReset() {
    hitted = DamageableRef();
    Hide();
}

void CombatDrawRayCastHitExecution::SendSynch() {
    CombatEntity* e = combatEntity.Get();
    CombatUnit* unit = GetCombatUnit();
    if (e && unit) unit->SendExecution(this, {e->EntityId()});
}

void CombatDrawRayCastHitExecution::DrawToPoint(glm::vec3 end) {
    const glm::vec3 o = Origin();
    // The weapon aim point, when there is one, replaces the height of the end point and keeps the
    // line level with the weapon. With an end at height 0, an aim point at 1.5 and an offset of
    // 0.1, the line ends at 1.6.
    float height = end.y;
    if (ICombatPlayerEntity* p = OwnerPlayer(GetCombatUnit())) {
        if (Engine::Transform* a = p->WeaponAimPoint()) height = a->position().y;
    }
    const glm::vec3 e(end.x + targetOffset.x, height + targetOffset.y, end.z + targetOffset.z);
    linePoints = {o, e};
    shown = true;
    if (Render::LineRenderer* line = _lineRenderer.Get()) {
        line->SetPositions(linePoints);
        line->SetEnabled(true);
    }
    if (auto* c = effectContainer.Get()) c->SetActive(true);
    if (auto* s = effectStartLine.Get()) s->SetPosition(o);
    if (auto* t = effectEndLine.Get()) t->SetPosition(e);
}

void CombatDrawRayCastHitExecution::Hide() {
    linePoints.clear();
    shown = false;
    if (Render::LineRenderer* line = _lineRenderer.Get()) {
        line->SetPositions({});
        line->SetEnabled(false);
    }
    if (auto* c = effectContainer.Get()) c->SetActive(false);
}

}  // namespace CombatConstructionSystem
