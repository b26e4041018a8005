/*
 * Captures a pose when executed and keeps it until it is overwritten or reset, so it can be read
 * later through SavedPoint and SavedRotation. Reads before the first save give the zero vector and
 * the identity rotation.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatTransformPointGetter.h"
#include "matchbase/IDamageable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Saves a pose: the first target's, or the point getter's on every run.
class CombatTransformPointSaverExecution : public CombatExecution {
public:
    Engine::Ref<CombatTransformPointGetter> pointToSave;
    Engine::Ref<CombatDamageableGetter> combatDamageableGetter;

    static void Register(Engine::ComponentRegistry& registry);

    glm::vec3 SavedPoint() const { return savedPoint; }
    glm::quat SavedRotation() const { return savedRotation; }

protected:
    void OnExecute() override {
        // A damageable getter takes over completely: pointToSave is ignored even while there is no
        // target.
        if (combatDamageableGetter) {
            IDamageable* t = combatDamageableGetter->Get();
            // A zero savedPoint stands for nothing saved yet, so later runs keep the first pose,
            // and a run without a target leaves the next one free to capture.
            if (savedPoint == glm::vec3(0) && t && t->mainTransform()) {
                savedPoint = t->mainTransform()->position();
                savedRotation = t->mainTransform()->rotation();
            }
            return;
        }
        if (!pointToSave) return;
        savedPoint = pointToSave->Point();
        savedRotation = pointToSave->Rotation();
    }
    // Zeroing the point also lets the next run capture a target again.
    void OnReset() override {
        savedPoint = glm::vec3(0);
        savedRotation = glm::quat(1, 0, 0, 0);
    }

private:
    glm::vec3 savedPoint{0};
    glm::quat savedRotation{1, 0, 0, 0};
};

}  // namespace CombatConstructionSystem
