/*
 * Switches a set of warning objects on and off together, moving them onto a target first when
 * asked. The placement is made once per Show, so the visuals do not follow a target that moves
 * afterwards.
 */
#include "match/hud/PreShootVisualContainer.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/CombatFields.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void PreShootVisualContainer::Show(ITargetable* target) {
    // Without a target nothing is shown, even when showOnTarget is off.
    if (!target) return;
    auto* d = target->Damageable();
    Engine::Transform* at = d ? d->mainTransform() : nullptr;
    for (const auto& ref : objectsVisualPreShoot) {
        Engine::GameObject* visual = ref.Get();
        if (!visual) continue;
        // A target with no damageable part or transform still gets its visuals, left where they
        // already are.
        if (showOnTarget && at) {
            Engine::Transform* t = visual->transform();
            t->SetPosition(at->position() + glm::vec3(0, 0.1f, 0));
            // Only the turn about the vertical axis is kept: the mark lies flat.
            const glm::vec3 euler = t->eulerAngles();
            // The angles are read in degrees and glm::quat takes radians, so (90, 45, 0) becomes a
            // plain 45 degree turn about y.
            t->SetRotation(glm::quat(glm::radians(glm::vec3(0, euler.y, 0))));
        }
        visual->SetActive(true);
    }
}

void PreShootVisualContainer::Hide() {
    for (const auto& visual : objectsVisualPreShoot)
        if (visual) visual->SetActive(false);
}

void PreShootVisualContainer::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<PreShootVisualContainer>("PreShootVisualContainer");
    b.Field("showOnTarget", &PreShootVisualContainer::showOnTarget);
    CombatConstructionSystem::CombatFields<PreShootVisualContainer>(b).Refs("objectsVisualPreShoot",
                                                                          &PreShootVisualContainer::objectsVisualPreShoot);
}

}  // namespace Quillory::Match
