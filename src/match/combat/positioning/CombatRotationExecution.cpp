/*
 * Spins a node for as long as rotating is set. The body only sets it, after checking the node, and
 * Update does the turning frame by frame.
 */
#include "match/combat/positioning/CombatRotationExecution.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/CombatFields.h"
#include "platform/engine/Time.h"

namespace CombatConstructionSystem {

void CombatRotationExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRotationExecution>(registry, "CombatRotationExecution")
        .Execution()
        .Ref("transformForRotation", &CombatRotationExecution::transformForRotation)
        .Value("rotationSpeed", &CombatRotationExecution::rotationSpeed)
        .Value("needResetRotation", &CombatRotationExecution::needResetRotation);
}

void CombatRotationExecution::OnExecute() {
    if (!transformForRotation) {
        SubLogger().LogError("transformForRotation equals null!");
        return;
    }
    rotating = true;
}

void CombatRotationExecution::Update() {
    Engine::Transform* node = transformForRotation.Get();
    if (!rotating || !node) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees per
    // second over 0.02 s is 1.8 degrees, about 0.0314 radians.
    const glm::vec3 e = glm::radians(rotationSpeed * Engine::Time::deltaTime());
    // Euler angles applied z, then x, then y, about the node's own axes.
    const glm::quat step = glm::angleAxis(e.y, glm::vec3(0, 1, 0)) * glm::angleAxis(e.x, glm::vec3(1, 0, 0)) *
                           glm::angleAxis(e.z, glm::vec3(0, 0, 1));
    // The step is multiplied on the right so that it turns about the node's own axes; normalizing
    // keeps rounding errors from building up over many frames.
    node->SetLocalRotation(glm::normalize(node->localRotation() * step));
}

void CombatRotationExecution::OnReset() {
    rotating = false;
    if (needResetRotation) {
        // This is the identity rotation, w first, not the one the node had before the body.
        if (Engine::Transform* node = transformForRotation.Get()) node->SetRotation(glm::quat(1, 0, 0, 0));
    }
}

}  // namespace CombatConstructionSystem
