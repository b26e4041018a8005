/*
 * Turns a node step by step toward a target. The body sets rotating and takes the first step,
 * Update takes further ones, and the reset stops them by clearing rotating.
 */
#include "match/combat/positioning/CombatRotateToTargetExecution.h"

#include "combat/CombatFields.h"
#include "combat/movers/CombatMoverMath.h"
#include "platform/engine/Time.h"

namespace CombatConstructionSystem {

void CombatRotateToTargetExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRotateToTargetExecution>(registry, "CombatRotateToTargetExecution")
        .Execution()
        .Ref("transformForRotation", &CombatRotateToTargetExecution::transformForRotation)
        .Value("rotationSpeed", &CombatRotateToTargetExecution::rotationSpeed)
        .Ref("_pointGetter", &CombatRotateToTargetExecution::_pointGetter);
}

void CombatRotateToTargetExecution::OnExecute() {
    rotating = true;
    Step();
}

void CombatRotateToTargetExecution::Update() {
    if (rotating) Step();
}

void CombatRotateToTargetExecution::Step() {
    Engine::Transform* node = transformForRotation.Get();
    // A missing node skips the step but leaves rotating set, so IsRotating still answers true.
    if (!node) return;
    CombatTransformPointGetter* g = _pointGetter.Get();
    Engine::Transform* targetNode = g ? g->PointNode() : nullptr;
    const glm::vec3 target = targetNode ? targetNode->position() : glm::vec3(0);
    const glm::vec3 d = target - node->position();
    const glm::vec3 f = node->forward();
    // The goal keeps the forward's own y, so the target's height plays no part. With rotationSpeed
    // 3 and a frame of 0.02 s, the step limit is 0.06.
    const glm::vec3 next =
        CombatMoverMath::MoveTowards(f, glm::vec3(d.x, f.y, d.z), rotationSpeed * Engine::Time::deltaTime());
    node->SetRotation(CombatMoverMath::LookRotation(next, glm::vec3(0, 1, 0), node->rotation()));
}

}  // namespace CombatConstructionSystem
