/*
 * Finds the colliders in an oriented box whose depth covers the movement from an earlier pose to
 * the current one, and raises events for them. Detect builds the box, collects the overlaps,
 * optionally drops those without line of sight and gives the list to Report. Report raises events
 * for the closest valid hit or for all valid ones, and Detect then raises HitsDetected with the
 * whole list. The scale reference and layer masks come from Prepare, which Detect runs first if it
 * hasn't happened yet.
 */
#include "combat/damage/CombatBoxCastCollisonDetection.h"

#include <algorithm>
#include <array>
#include <span>

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/Text.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace CombatConstructionSystem {

void CombatBoxCastCollisonDetection::Register(Engine::ComponentRegistry& registry) {
    // The base class binds the fields shared by collision detections first, and the chain goes on
    // with those of the box.
    CombatCollisionDetection::BindFields(Fields<CombatBoxCastCollisonDetection>(registry, "CombatBoxCastCollisonDetection"))
        .Value("boxCastCenter", &CombatBoxCastCollisonDetection::boxCastCenter)
        .Value("boxCastSize", &CombatBoxCastCollisonDetection::boxCastSize)
        .Value("drawBox", &CombatBoxCastCollisonDetection::drawBox)
        .Enum("detectionType", &CombatBoxCastCollisonDetection::detectionType, {0, 1})
        .Value("listHitLayerMask", &CombatBoxCastCollisonDetection::listHitLayerMask)
        .Value("ignoreTriggers", &CombatBoxCastCollisonDetection::ignoreTriggers)
        .Value("scailingByGlobal", &CombatBoxCastCollisonDetection::scailingByGlobal)
        .Value("additionalRayCastChecking", &CombatBoxCastCollisonDetection::additionalRayCastChecking)
        .Value("posToRayCheck", &CombatBoxCastCollisonDetection::posToRayCheck)
        .Value("listRayHitLayerMask", &CombatBoxCastCollisonDetection::listRayHitLayerMask)
        .Value("onlyOverlap", &CombatBoxCastCollisonDetection::onlyOverlap);
}

void CombatBoxCastCollisonDetection::Prepare() {
    referenceScale = scailingByGlobal ? transform()->lossyScale() : transform()->localScale();
    // The layer lists are resolved to masks once; changing a list has no effect on detection until
    // Prepare runs again.
    overlapMask = Engine::LayerMask::GetMask(listHitLayerMask);
    rayMask = Engine::LayerMask::GetMask(listRayHitLayerMask);
    prepared = true;
}

glm::vec3 CombatBoxCastCollisonDetection::ScaledCenter() const {
    if (scailingByGlobal) return boxCastCenter * transform()->lossyScale();
    // Local scale counts only relative to the one seen in Prepare, so the configured box is right
    // for the starting scale: prepared at scale 2 and now at 3, the centre is multiplied by 1.5.
    // In global mode the full world scale applies and the reference isn't used.
    return boxCastCenter * (transform()->localScale() / referenceScale);
}

glm::vec3 CombatBoxCastCollisonDetection::ScaledSize() const {
    if (scailingByGlobal) return boxCastSize * transform()->lossyScale();
    return boxCastSize * (transform()->localScale() / referenceScale);
}

bool CombatBoxCastCollisonDetection::LineOfSight(glm::vec3 b, glm::quat q, Engine::Collider* collider) const {
    auto* targets = Quillory::Match::InGameTargets::Instance();
    IDamageable* d = targets ? targets->GetDamageableByCollider(collider) : nullptr;
    // Colliders that belong to no damageable are not tested and count as visible.
    if (!d || !d->mainTransform()) return true;
    const glm::vec3 p = d->mainTransform()->position();
    // The ray starts in the target's vertical line at the height of `b`, kept between 0.15 and 10:
    // a height of -1 becomes 0.15 and 12 becomes 10.
    const glm::vec3 from(p.x, std::clamp(b.y, 0.15f, 10.0f), p.z);
    // `posToRayCheck` is an offset in the box's own axes, so the end point turns with the box.
    const glm::vec3 to = b + q * posToRayCheck;
    const float length = glm::length(to - from);
    // Guards the division by `length` in the ray direction below.
    if (length <= 0) return true;
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    // The ray starts inside the damageable: its own colliders are passed over.
    for (const auto& hit : Engine::Physics::RaycastAll(from, (to - from) / length, length, rayMask)) {
        IDamageable* blocker = targets->GetDamageableByCollider(hit.collider.Get());
        if (blocker == d) continue;
        // The first hit that isn't the target's decides. The owner's own body doesn't block the
        // view; another damageable does, and so does a collider without one, such as scenery.
        return blocker && owner && blocker == owner->Damageable();
    }
    return true;
}

void CombatBoxCastCollisonDetection::Detect(glm::vec3 P, glm::quat R) {
    if (!prepared) Prepare();
    const glm::vec3 C = transform()->position();
    const glm::quat Q = transform()->rotation();
    const glm::vec3 sc = ScaledCenter();
    const glm::vec3 ss = ScaledSize();
    // `from` is the middle of the back face at the pose passed in, `end` that of the front face at
    // the current pose. Unrotated, with no centre offset and a depth of 2, a move from z 0 to z 3
    // gives -1 and 4, a length of 5 and a half depth of 2.5. Without movement the half depth is 1,
    // that of the plain box.
    const glm::vec3 from = P + R * sc - R * glm::vec3(0, 0, ss.z / 2);
    const glm::vec3 end = C + Q * sc + Q * glm::vec3(0, 0, ss.z / 2);
    const glm::vec3 centre = C + Q * sc;
    const glm::vec3 half(ss.x / 2, ss.y / 2, glm::length(end - from) / 2);
    // At most this many colliders per detection; more are cut off.
    std::array<Engine::Collider*, kBufferSize> buffer{};
    // Triggers are always collected here; `ignoreTriggers` is applied later, in Report.
    const int32_t n = Engine::Physics::OverlapBoxNonAlloc(centre, half, std::span<Engine::Collider*>(buffer), Q,
                                                          overlapMask, Engine::QueryTriggerInteraction::Collide);
    // The box centre at the pose passed in. Each hit's contact point is the point of the collider
    // closest to it.
    const glm::vec3 S = P + R * sc;
    std::vector<CombatCollisionHit> hits;
    for (int32_t i = 0; i < n; ++i) {
        Engine::Collider* c = buffer[static_cast<size_t>(i)];
        if (!c) continue;
        if (additionalRayCastChecking && !LineOfSight(centre, Q, c)) continue;
        hits.push_back(CombatCollisionHit::FromCollider(c, c->ClosestPoint(S), S - c->transform()->position()));
    }
    Report(hits, from, P);
    // Raised after the single hit events, even with an empty list. The list still holds triggers
    // that Report skipped, so listeners have to filter for themselves.
    HitsDetected.Raise(hits, static_cast<int32_t>(hits.size()));
}

bool CombatBoxCastCollisonDetection::Report(std::vector<CombatCollisionHit>& hits, glm::vec3 reference,
                                            glm::vec3 fallback) {
    // The collider is looked up again for each hit because a listener of an earlier event may have
    // destroyed it.
    auto valid = [this](const CombatCollisionHit& h) {
        Engine::Collider* c = h.collider.Get();
        return c && !(ignoreTriggers && c->isTrigger());
    };
    auto fix = [fallback](CombatCollisionHit h) {
        // A raycast hit with distance 0 and a point at the origin has no usable contact point, so
        // the copy that is raised gets `fallback`; the entry in `hits` is left alone.
        if (h.fromRaycast && h.distance == 0 && h.point == glm::vec3(0)) h.point = fallback;
        return h;
    };
    switch (detectionType) {
        case DetectionType::Closest: {
            // Hits 100 units or more from the reference are never chosen.
            float best = 9999;
            const CombatCollisionHit* chosen = nullptr;
            for (const auto& h : hits) {
                // Closest needs a node to measure to, so hits without one are skipped here but
                // still reported in All.
                if (!valid(h) || !h.hitNode) continue;
                const glm::vec3 d = h.hitNode->position() - reference;
                const float sqr = glm::dot(d, d);
                // Distances are compared squared, and measured to the node's position, not to the
                // contact point. On a tie the earlier hit is kept.
                if (sqr < best) {
                    best = sqr;
                    chosen = &h;
                }
            }
            if (!chosen) return false;
            // HitDetected goes first, so its listeners have the hit before the collision event
            // runs, which carries no hit itself.
            HitDetected.Raise(fix(*chosen));
            collisionEventExecution.Invoke(this, nullptr);
            return true;
        }
        case DetectionType::All: {
            bool any = false;
            for (const auto& h : hits) {
                if (!valid(h)) continue;
                HitDetected.Raise(fix(h));
                collisionEventExecution.Invoke(this, nullptr);
                any = true;
            }
            return any;
        }
    }
    // Reached only when `detectionType` holds a value outside the two cases, as both of them
    // return.
    SubLogger().LogError(
        Engine::Format("Not implemented box cast collision DetectionType: {0}", static_cast<int32_t>(detectionType)));
    return false;
}

}  // namespace CombatConstructionSystem
