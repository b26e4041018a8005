/*
 * Carries a movement order to the local mover and to other clients. SendSynch reads the getter,
 * sends the point and leaves it in sentPoint; a following OnExecute moves toward that same point.
 * A run without a sent point follows the live getter, and a received call goes through
 * ExecuteDirect to the mover as a one-corner path.
 */
#include "combat/movers/CombatMoverExecution.h"

#include <utility>

#include "combat/CombatFields.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/CombatUnit.h"
#include "combat/movers/CombatFixedPointGetter.h"
#include "combat/movers/CombatMover.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"

namespace CombatConstructionSystem {

void CombatMoverExecution::Register(Engine::ComponentRegistry& registry) {
    BindFields(Fields<CombatMoverExecution>(registry, "CombatMoverExecution"));
}

namespace {
std::string Text(glm::vec3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}
}  // namespace

void CombatMoverExecution::OnExecute() {
    // Taken out before the checks, so a run that ends early cannot leave an old point for the next
    // one.
    std::optional<glm::vec3> sent = std::exchange(sentPoint, std::nullopt);
    if (!mover) {
        SubLogger().LogError("Missed mover!");
        return;
    }
    if (!targetTransformPointGetter) {
        SubLogger().LogError("Missed targetTransformPointGetter!");
        return;
    }
    if (!sent) {
        mover->MoveTo(targetTransformPointGetter.Get());
        return;
    }
    // A second read of a random or moving getter would differ from what the others got.
    if (!heldPoint) heldPoint = gameObject()->AddComponent<CombatFixedPointGetter>();
    // The holder component is added once and reused; each synchronised run just overwrites its
    // point.
    if (CombatFixedPointGetter* held = heldPoint.Get()) {
        held->point = *sent;
        mover->MoveTo(held);
    }
}

void CombatMoverExecution::SendSynch() {
    CombatTransformPointGetter* g = targetTransformPointGetter.Get();
    CombatUnit* unit = GetCombatUnit();
    if (!g || !unit) return;
    glm::vec3 point;
    if (moveToTransform) {
        // A scene node cannot travel: its position does.
        Engine::Transform* node = g->PointNode();
        Log("(Test1) Called  mover to transform " + (node ? node->gameObject()->name() : std::string("null")));
        // A getter without a node still supplies its point, so a position is sent either way.
        point = node ? node->position() : g->Point();
    } else {
        point = g->Point();
        Log("(Test1) Called  mover to point " + Text(point));
    }
    // Has to be stored before OnExecute runs, or the owner would read the getter a second time.
    sentPoint = point;
    unit->SendExecution(this, {point});
}

void CombatMoverExecution::ExecuteDirect(const Realtime::RealtimeList& args) {
    // Arguments come from the network, so an empty list or a first value that is not a vector is
    // logged and dropped before AsVector3.
    if (args.empty() || !args[0].Is(Realtime::ValueType::Vector3)) {
        SubLogger().LogError("Malformed mover point dropped");
        return;
    }
    glm::vec3 point = args[0].AsVector3();
    Log("(Test1) Received  mover to point " + Text(point));
    if (CombatMover* m = mover.Get()) m->MoveByCorners({point});
}

void CombatMoverExecution::OnReset() {
    // Forgets a point that was sent but not yet used, so it cannot steer the first run after the
    // reset.
    sentPoint.reset();
    if (CombatMover* m = mover.Get()) m->Stop();
}

}  // namespace CombatConstructionSystem
