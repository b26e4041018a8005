/*
 * Swings a value frame by frame: OnExecute starts it at min and rising, Update moves it by speed
 * times the frame time, and GetCombatParameterValue hands it out under the name "Value". OnReset
 * stops it and puts it back at min.
 */
#include "combat/CombatFloatingParameterExecution.h"

#include <algorithm>

#include "combat/CombatFields.h"
#include "platform/engine/Time.h"

namespace CombatConstructionSystem {

void CombatFloatingParameterExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatFloatingParameterExecution>(registry, "CombatFloatingParameterExecution")
        .Execution()
        .Value("min", &CombatFloatingParameterExecution::min)
        .Value("max", &CombatFloatingParameterExecution::max)
        .Value("speed", &CombatFloatingParameterExecution::speed);
}

namespace {
float MoveTowards(float from, float to, float maxDelta) {
    // Lands on the target instead of passing it: from 0.95 towards 1 with a step of 0.1 the result
    // is 1, not 1.05.
    if (std::abs(to - from) <= maxDelta) return to;
    return from + (to > from ? maxDelta : -maxDelta);
}
}  // namespace

void CombatFloatingParameterExecution::OnExecute() {
    running = true;
    rising = true;
    current = min;
}

void CombatFloatingParameterExecution::OnReset() {
    running = false;
    rising = false;
    current = min;
}

void CombatFloatingParameterExecution::Update() {
    if (!running || paused) return;
    const float step = speed * Engine::Time::deltaTime();
    if (rising) {
        current = MoveTowards(current, max, step);
        if (current >= 1) rising = false;  // the turning points are 1 and 0, not max and min
    } else {
        current = MoveTowards(current, min, step);
        if (current <= 0) rising = true;
    }
}

bool CombatFloatingParameterExecution::GetCombatParameterValue(const std::string& name, float& value) {
    if (name == "Value") {
        value = current;
        return true;
    }
    // An unknown name still writes the output, so the caller is not left with an unset value.
    value = 0;
    return false;
}

}  // namespace CombatConstructionSystem
