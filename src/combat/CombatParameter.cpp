/*
 * Computes a parameter's number on demand. A value is picked from the default, a directly linked
 * holder or a component found by combat id. It then goes through the optional calculation and is
 * finally multiplied by the effects active on the owner's unit. Initialize must run first, since
 * the owner supplies both the unit and the id under which effects are looked up.
 */
#include "combat/CombatParameter.h"

#include <typeinfo>

#include "combat/CombatComponent.h"
#include "combat/CombatFeatureLog.h"
#include "combat/CombatParameterCalculation.h"
#include "combat/CombatParameterModifiers.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatParametersHolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"

namespace CombatConstructionSystem {

namespace {
// Keeps what follows the last dot or colon, so "A::B" becomes "B"; a name without either is
// returned whole.
std::string ShortClassName(const Engine::Component& c) {
    std::string full = Engine::DemangledName(typeid(c));
    auto dot = full.find_last_of(".:");
    return dot == std::string::npos ? full : full.substr(dot + 1);
}
}  // namespace

void CombatParameter::Initialize(CombatComponent* owner) {
    ownerComponent = owner;
    initialized = true;
}

// The component must not be null: the failure branches dereference it to build their messages.
bool CombatParameter::Read(Engine::Component* component, const std::string& name, float& value) {
    auto* holder = dynamic_cast<ICombatParametersHolder*>(component);
    if (!holder) {
        CombatFeatureLog::Logger().LogError(
            Engine::Format("{0} doesn't implements ICombatParametersHolder!", ShortClassName(*component)));
        return false;
    }
    if (!holder->GetCombatParameterValue(name, value)) {
        CombatFeatureLog::Logger().LogError(Engine::Format("[{0} {1}] can't return parameter [{2}]!",
                                                           ShortClassName(*component),
                                                           component->gameObject()->name(), name));
        return false;
    }
    return true;
}

float CombatParameter::Value() const {
    CombatComponent* owner = ownerComponent.Get();
    if (!owner) {
        CombatFeatureLog::Logger().LogError("Cant't use CombatParameter " + paramName +
                                            " while its not initialized with CombatComponent owner! Please call "
                                            ".Initialize for this param");
        // Without an owner the bare default is returned, and neither the calculation nor the
        // effects are applied.
        return defaultValue;
    }
    float v = defaultValue;
    bool read = false;
    // The direct holder takes priority. If it is absent or its read fails, the lookup by component
    // id gets its turn, and failing that the default stays.
    if (Engine::Component* holder = holderComponent.Get()) {
        float got = 0;
        if (Read(holder, holderParamName, got)) {
            v = got;
            read = true;
        }
    }
    CombatUnit* unit = owner->GetCombatUnit();
    if (!read && takeFromHolder && unit) {
        CombatComponent* source = unit->GetComponentById(componentSource.holderComponentID);
        if (!source) {
            CombatFeatureLog::Logger().LogError("Can't find CombatParameter holder component " +
                                                componentSource.holderComponentID);
        } else {
            // Read into a temporary so that a failed read cannot disturb the default in v.
            float got = 0;
            if (Read(source, componentSource.holderParamName, got)) v = got;
        }
    }
    if (CombatParameterCalculation* calc = calculation.Get()) v = calc->Apply(v);
    // Effects scale the calculated result, not its input: a default of 10 with an operand of 2
    // multiplied in gives 20, and a 1.5 effect then makes it 30.
    if (unit) {
        if (CombatParameterModifiers* m = unit->ParameterModifiers()) v *= m->GetMultiplier(owner->CombatID(), paramName);
    }
    return v;
}

}  // namespace CombatConstructionSystem
