#pragma once
#include "combat/CombatBaseCondition.h"
#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Whether a door trap stands between two points, remembered for a while after it moved away.
class CombatConditionDoorBetweenTwoPoints : public CombatBaseCondition {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatTransformPointGetter> _firstTransform;
    Engine::Ref<CombatTransformPointGetter> _secondTransform;
    bool keepReportsDoor = true;
    float timeToKeep = 0;
    bool result = false;

    bool Check() override;

private:
    float lastSeen = -1e30f;
};

}  // namespace CombatConstructionSystem
