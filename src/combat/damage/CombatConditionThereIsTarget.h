/*
 * Answers whether a point getter currently leads to a node, or the opposite if so configured. The
 * node is looked up on each Check, and result keeps the last answer.
 */
#pragma once
#include <cstdint>

#include "combat/CombatBaseCondition.h"
#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Whether a point getter stands for a node.
class CombatConditionThereIsTarget : public CombatBaseCondition {
public:
    static void Register(Engine::ComponentRegistry& registry);

    enum class TargetCheck : int32_t { isNotNull = 0, isNull = 1 };
    TargetCheck returnTrueIfTarget = TargetCheck::isNotNull;
    Engine::Ref<CombatTransformPointGetter> _targetGetter;
    bool result = false;

    bool Check() override {
        CombatTransformPointGetter* g = _targetGetter.Get();
        // An unset getter and a getter without a node are the same case: no target.
        const bool present = g && g->PointNode();
        // With isNull the answer is turned round, so an unset getter gives present = false and
        // result = true.
        result = returnTrueIfTarget == TargetCheck::isNotNull ? present : !present;
        return result;
    }
};

}  // namespace CombatConstructionSystem
