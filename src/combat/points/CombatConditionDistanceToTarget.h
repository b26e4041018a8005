/*
 * Compares the distance between two points with a limit, in squared units. Start must run before
 * Check, because it initializes the parameter and stores the squared limit; Check reads both
 * points afresh each time.
 */
#pragma once
#include <cstdint>

#include "combat/CombatBaseCondition.h"
#include "combat/CombatParameter.h"
#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The values are repeated in the registration's enum list and must stay in step with it.
enum class DistanceComparison : int32_t { Less = 0, More = 1 };

// Whether two getters are nearer (or farther) than a distance read once at start.
class CombatConditionDistanceToTarget : public CombatBaseCondition {
public:
    DistanceComparison _comparisonType = DistanceComparison::Less;
    Engine::Ref<CombatTransformPointGetter> _firstTransform;
    Engine::Ref<CombatTransformPointGetter> _secondTransform;
    CombatParameter _distanceParameter{"DistanceParameter", 0};
    float sqrDistanceToTarget = 0;
    float sqrCheckDistance = 0;

    static void Register(Engine::ComponentRegistry& registry);

    void Start() override {
        _distanceParameter.Initialize(this);
        const float v = _distanceParameter.Value();
        sqrCheckDistance = v * v;
    }
    bool Check() override {
        // A missing getter counts as the origin, so the check still gives an answer.
        const glm::vec3 a = _firstTransform ? _firstTransform->Point() : glm::vec3(0);
        const glm::vec3 b = _secondTransform ? _secondTransform->Point() : glm::vec3(0);
        sqrDistanceToTarget = glm::dot(a - b, a - b);
        // Both comparisons are strict: with a distance of 5, points 5 apart give 25 against 25,
        // and neither Less nor More holds.
        return _comparisonType == DistanceComparison::Less ? sqrDistanceToTarget < sqrCheckDistance
                                                           : sqrDistanceToTarget > sqrCheckDistance;
    }
};

}  // namespace CombatConstructionSystem
