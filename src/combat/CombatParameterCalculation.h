/*
 * Declares a component that a parameter can route its value through, with an operand and two
 * limits that are parameters in their own right.
 */
#pragma once
#include <cstdint>

#include "combat/CombatComponent.h"
#include "combat/CombatParameter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Applies an operand to a parameter value, then the optional clamps.
class CombatParameterCalculation : public CombatComponent {
public:
    // Register lists these numbers as the accepted ones, so keep both in step.
    enum class Operation : int32_t { Multiplication = 0, Division = 1, Addition = 2, Subtraction = 3 };

    // The default operand of 1 under multiplication leaves the value unchanged.
    CombatParameter operand{"Operand", 1};
    Operation operation = Operation::Multiplication;
    bool useClampMin = false;
    CombatParameter clampMinValue{"ClampMinValue", 0};
    bool useClampMax = false;
    CombatParameter clampMaxValue{"ClampMaxValue", 1};

    static void Register(Engine::ComponentRegistry& registry);

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    float Apply(float value);
};

}  // namespace CombatConstructionSystem
