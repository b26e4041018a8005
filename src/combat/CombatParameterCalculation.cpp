/*
 * Transforms a value with one arithmetic operation and then optional lower and upper limits. The
 * operand and limits are parameters too, so Bind must give them this component as owner before
 * Apply reads them.
 */
#include "combat/CombatParameterCalculation.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatParameterCalculation::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatParameterCalculation>(registry, "CombatParameterCalculation")
        .Component()
        .Param("operand", &CombatParameterCalculation::operand)
        .Enum("operation", &CombatParameterCalculation::operation, {0, 1, 2, 3})
        .Value("useClampMin", &CombatParameterCalculation::useClampMin)
        .Param("clampMinValue", &CombatParameterCalculation::clampMinValue)
        .Value("useClampMax", &CombatParameterCalculation::useClampMax)
        .Param("clampMaxValue", &CombatParameterCalculation::clampMaxValue);
}

void CombatParameterCalculation::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatComponent::Bind(unit, entity);
    // With this component as owner, effects aimed at its combat id can scale the operand and the
    // limits themselves.
    operand.Initialize(this);
    clampMinValue.Initialize(this);
    clampMaxValue.Initialize(this);
}

float CombatParameterCalculation::Apply(float v) {
    const float op = operand.Value();
    float result = 0;
    switch (operation) {
        case Operation::Multiplication: result = op * v; break;
        case Operation::Addition: result = op + v; break;
        // The incoming value is on the left: 10 with operand 4 gives 6 here and 2.5 under
        // division.
        case Operation::Subtraction: result = v - op; break;
        case Operation::Division:
            if (op != 0) {
                result = v / op;
            } else {
                SubLogger().LogError("Division by Zero! Check operand value");
                // The zero still passes through the clamps, so a lower limit of 1 turns it into 1.
                result = 0;
            }
            break;
    }
    if (useClampMin) {
        float lo = clampMinValue.Value();
        if (result < lo) result = lo;
    }
    // The upper limit is applied last and wins if the limits cross: with a minimum of 5 and a
    // maximum of 3 the result is 3.
    if (useClampMax) {
        float hi = clampMaxValue.Value();
        if (result > hi) result = hi;
    }
    return result;
}

}  // namespace CombatConstructionSystem
