/*
 * Streams an aim line as a target id and an end point. The owner samples its ray in Collect; on
 * other clients Apply passes the pair to Receive, which stores it, and RemoteUpdate draws from the
 * stored values each frame. A zero end point stands for no line throughout.
 */
#include "combat/CombatUnitSynchDrawLine.h"

#include "combat/CombatDrawRayCastHitExecution.h"
#include "combat/CombatFields.h"
#include "combat/CombatLinks.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace CombatConstructionSystem {

void CombatUnitSynchDrawLine::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatUnitSynchDrawLine>(registry, "CombatUnitSynchDrawLine")
        .Ref("drawRayExecution", &CombatUnitSynchDrawLine::drawRayExecution);
}

Realtime::RealtimeList CombatUnitSynchDrawLine::Collect() {
    CombatDrawRayCastHitExecution* ray = drawRayExecution.Get();
    IDamageable* hit = ray ? ray->HittedDamagable() : nullptr;
    glm::vec3 end(0);
    // The second point is the line's end. With fewer than two points the zero vector stays, and
    // the receiver hides the line unless it has a target to follow.
    if (ray && ray->LinePoints().size() >= 2) end = ray->LinePoints()[1];
    return {hit ? hit->DamagableId() : std::string(), end};
}

void CombatUnitSynchDrawLine::Receive(const Realtime::RealtimeList& values) {
    const std::string& targetId = values.at(0).AsString();
    const glm::vec3 end = values.at(1).AsVector3();
    // The line is drawn to this point: refused (the client drops the stream and logs it) before it is kept.
    if (!InRange(end)) throw Realtime::RealtimeValueError("aim line end point not finite or out of range");
    receivedTargetId = targetId;
    receivedEndPoint = end;
}

void CombatUnitSynchDrawLine::Apply(int32_t index, const Realtime::RealtimeList& payload, double) {
    // Both values are taken together at index 0, so index 1 does nothing. Position 0 holds the
    // entity id, hence the minimum size of 3.
    if (index == 0 && payload.size() >= 3) Receive({payload[1], payload[2]});
}

void CombatUnitSynchDrawLine::RemoteUpdate() {
    CombatDrawRayCastHitExecution* ray = drawRayExecution.Get();
    if (!ray) return;
    if (!receivedTargetId.empty()) {
        IDamageable* target = CombatLinks::FindDamageable(receivedTargetId);
        // A live target is followed at its local position, which keeps the line on it between
        // stream messages; a missing or killed one falls back to the end point.
        if (target && target->mainTransform() && !target->IsKilled()) {
            ray->DrawToPoint(target->mainTransform()->position());
            return;
        }
    }
    glm::vec2 gap(shownEndPoint.x - receivedEndPoint.x, shownEndPoint.z - receivedEndPoint.z);
    // The limit is a squared ground distance, about 4.47 units: a gap of (4, 2) gives 20 and
    // glides, (4, 3) gives 25 and jumps.
    if (glm::dot(gap, gap) > 20) shownEndPoint = receivedEndPoint;
    if (receivedEndPoint == glm::vec3(0)) {
        ray->Hide();
        return;
    }
    // Covers a share of the remaining way: a 0.1 s frame moves 17.5% of it. The cap at 1 keeps a
    // frame longer than about 0.57 s from overshooting.
    shownEndPoint = glm::mix(shownEndPoint, receivedEndPoint, std::min(1.0f, Engine::Time::deltaTime() * 1.75f));
    ray->DrawToPoint(shownEndPoint);
}

void CombatUnitSynchDrawLine::ResetState() {
    receivedTargetId.clear();
    receivedEndPoint = glm::vec3(0);
    if (CombatDrawRayCastHitExecution* ray = drawRayExecution.Get()) ray->Hide();
}

}  // namespace CombatConstructionSystem
