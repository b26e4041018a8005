#pragma once
#include <string>

#include "combat/CombatParameterComponentSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

class CombatComponent;
class CombatParameterCalculation;

// A named number of a component: a default, optionally read from a holder, passed through a
// calculation and scaled by the effects active on the owner's unit. Every read is computed afresh.
class CombatParameter {
public:
    CombatParameter(std::string name, float defaultValue) : paramName(std::move(name)), defaultValue(defaultValue) {}

    std::string paramName;
    float defaultValue = 0;
    Engine::Ref<Engine::Component> holderComponent;
    std::string holderParamName;
    bool takeFromHolder = false;
    CombatParameterComponentSource componentSource;
    Engine::Ref<CombatParameterCalculation> calculation;

    void Initialize(CombatComponent* owner);
    float Value() const;
    const std::string& Name() const { return paramName; }
    bool IsInitialized() const { return initialized; }

    // Reads a name from a component through its parameter-holder role, logging why it cannot.
    static bool Read(Engine::Component* component, const std::string& name, float& value);

private:
    Engine::Ref<CombatComponent> ownerComponent;
    bool initialized = false;
};

}  // namespace CombatConstructionSystem
