/*
 * Tests whether a closed door lies between two points and remembers a sighting for timeToKeep on
 * the engine clock. A door found by Check stamps lastSeen, and later calls that find none compare
 * the clock with that stamp. The modifier flips only the returned value, while result holds the
 * finding before the flip.
 */
#include "combat/damage/CombatConditionDoorBetweenTwoPoints.h"

#include "combat/CombatFields.h"
#include "matchbase/ClosedSceneDoors.h"
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace CombatConstructionSystem {

void CombatConditionDoorBetweenTwoPoints::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionDoorBetweenTwoPoints>(registry, "CombatConditionDoorBetweenTwoPoints")
        .BaseCondition()
        .Ref("_firstTransform", &CombatConditionDoorBetweenTwoPoints::_firstTransform)
        .Ref("_secondTransform", &CombatConditionDoorBetweenTwoPoints::_secondTransform)
        .Value("keepReportsDoor", &CombatConditionDoorBetweenTwoPoints::keepReportsDoor)
        .Value("timeToKeep", &CombatConditionDoorBetweenTwoPoints::timeToKeep)
        .Value("result", &CombatConditionDoorBetweenTwoPoints::result);
}

namespace {
float Sqr(glm::vec3 a, glm::vec3 b) {
    return glm::dot(a - b, a - b);
}
}  // namespace

bool CombatConditionDoorBetweenTwoPoints::Check() {
    const bool straight = notModificator == ConditionModificator::Straight;
    // An unset getter stands for the point (0, 0, 0). With both unset ab is 0, and no door can
    // pass the strict test below.
    const glm::vec3 a = _firstTransform ? _firstTransform->Point() : glm::vec3(0);
    const glm::vec3 b = _secondTransform ? _secondTransform->Point() : glm::vec3(0);
    const float ab = Sqr(a, b);
    const float now = Engine::Time::time();
    // Only the doors closed at the moment stand between the points.
    for (Engine::Component* door : Quillory::Match::ClosedSceneDoors::Doors()) {
        Engine::Transform* node = door->transform();
        if (!node) continue;
        const glm::vec3 p = node->position();
        // A door counts when it is nearer to each point than the points are to each other, so it
        // may stand well off the line. With a at x = 0 and b at x = 4, ab is 16: a door at (2, 0,
        // 3) gives 13 twice and counts, one at x = 5 gives 25 and does not.
        if (Sqr(p, a) < ab && Sqr(p, b) < ab) {
            lastSeen = now;
            result = true;
            return straight;
        }
    }
    // For a door last seen at 10 with timeToKeep 2, calls before 12 land here, and keepReportsDoor
    // picks whether they answer as if the door were still there.
    if (now < lastSeen + timeToKeep) {
        result = true;
        return keepReportsDoor ? straight : !straight;
    }
    result = false;
    return !straight;
}

}  // namespace CombatConstructionSystem
