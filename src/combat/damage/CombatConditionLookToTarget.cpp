/*
 * Measures the angle between a node's forward direction and the direction to a target, then fires
 * one of two events depending on whether it is within the configured limit. OnExecute resolves
 * both nodes and leaves the arithmetic to the static AngleDegrees.
 */
#include "combat/damage/CombatConditionLookToTarget.h"

#include <algorithm>
#include <cmath>

#include "combat/CombatFields.h"
#include "platform/engine/Text.h"
#include "platform/engine/Transform.h"

namespace CombatConstructionSystem {

void CombatConditionLookToTarget::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionLookToTarget>(registry, "CombatConditionLookToTarget")
        .Execution()
        .Ref("me", &CombatConditionLookToTarget::me)
        .Ref("target", &CombatConditionLookToTarget::target)
        .Condition("combatConditionInfoInteger", &CombatConditionLookToTarget::combatConditionInfoInteger);
}

// Takes the angle from the dot product, so neither vector has to be normalized. For (0, 0, 1) and
// (1, 0, 1) the cosine is 1 / 1.414 and the result about 45.
float CombatConditionLookToTarget::AngleDegrees(glm::vec3 a, glm::vec3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    // Avoids a division by zero. A target at the node's own position therefore has angle 0 and
    // passes for a limit of 0 or more.
    if (la <= 1e-15f || lb <= 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1 or -1, where acos would give NaN.
    const float c = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

void CombatConditionLookToTarget::OnExecute() {
    auto& info = combatConditionInfoInteger;
    CombatTransformPointGetter* t = target.Get();
    // An unset target only logs and fires neither event, whereas a target without a node fires the
    // lose event below.
    if (!t) return SubLogger().LogError("Link not setted for target");
    Engine::Transform* node = t->PointNode();
    if (!node) {
        SubLogger().LogError(t->ChachedComponentId() + " GetTransform return null!");
        return info.loseConditionEventExecution.Invoke(this, nullptr);
    }
    // Without an explicit node the component's own transform is the one that has to face the
    // target.
    Engine::Transform* m = me.Get() ? me.Get() : transform();
    const float angle = AngleDegrees(m->forward(), node->position() - m->position());
    SubLogger().Log(Engine::Format("angleInDegrees {0}", angle));
    // The limit is a whole number of degrees to either side of forward: 60 accepts a target 45
    // degrees off, 30 does not.
    if (angle <= static_cast<float>(info.value)) {
        SubLogger().Log(Engine::Format("success condition angleInDegrees {0}", angle));
        info.combatEventExecution.Invoke(this, nullptr);
    } else {
        info.loseConditionEventExecution.Invoke(this, nullptr);
    }
}

}  // namespace CombatConstructionSystem
