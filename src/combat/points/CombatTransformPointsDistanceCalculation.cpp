/*
 * Offers the flat distance between two points as a named combat parameter, either raw or as a
 * share of maxDistance. The points are read again on each query, so the value follows moving
 * getters.
 */
#include "combat/points/CombatTransformPointsDistanceCalculation.h"

#include "combat/CombatFields.h"
#include "core/tools/QuilTools.h"

namespace CombatConstructionSystem {

void CombatTransformPointsDistanceCalculation::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointsDistanceCalculation>(registry, "CombatTransformPointsDistanceCalculation")
        .Component()
        .Ref("firstTransform", &CombatTransformPointsDistanceCalculation::firstTransform)
        .Ref("secondTransform", &CombatTransformPointsDistanceCalculation::secondTransform)
        .Param("maxDistance", &CombatTransformPointsDistanceCalculation::maxDistance);
}

bool CombatTransformPointsDistanceCalculation::GetCombatParameterValue(const std::string& name, float& value) {
    const bool known = name == "Distance" || name == "DistanceValue01" || name == "InverseDistanceValue01";
    // Unknown names are turned away before a point is read, so such a query uses up no random
    // draws in the getters.
    if (!known) {
        value = 0;
        return false;
    }
    // A missing getter counts as the world origin rather than as a failure.
    const glm::vec3 a = firstTransform ? firstTransform->Point() : glm::vec3(0);
    const glm::vec3 b = secondTransform ? secondTransform->Point() : glm::vec3(0);
    const float d = Core::QuilTools::FlatDistance(a, b);
    if (name == "Distance") {
        value = d;
        return true;
    }
    const float m = maxDistance.Value();
    // With maxDistance 10 and a distance of 4, DistanceValue01 is 0.4 and InverseDistanceValue01
    // is 0.6. A zero or negative maxDistance gives 0 for both and avoids the division.
    value = m > 0 ? (name == "DistanceValue01" ? d / m : 1 - d / m) : 0;
    return true;
}

}  // namespace CombatConstructionSystem
