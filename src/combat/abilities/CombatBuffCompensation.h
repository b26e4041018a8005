/*
 * Holds one parameter and answers lookups for it by name. Bind ties the parameter to this
 * component after the base class has taken the unit and entity, and each successful lookup then
 * reads the value afresh.
 */
#pragma once
#include <string>

#include "combat/CombatComponent.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatParameter.h"
#include "combat/ICombatParametersHolder.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Serves its `currentValue` as the parameter "Value"; `player` and `nameBuff` are carried for the
// templates only.
class CombatBuffCompensation : public CombatComponent, public ICombatParametersHolder {
public:
    Engine::Ref<CombatDamageableGetter> player;
    CombatParameter currentValue{"Value", 0};
    std::string nameBuff;

    void Bind(CombatUnit* unit, CombatEntity* entity) override {
        CombatComponent::Bind(unit, entity);
        currentValue.Initialize(this);
    }
    // An unknown name sets `value` to 0 and returns false, so the result tells a real 0 from a
    // missing parameter. The match is exact: "value" is not found.
    bool GetCombatParameterValue(const std::string& name, float& value) override {
        if (name == "Value") {
            value = currentValue.Value();
            return true;
        }
        value = 0;
        return false;
    }

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
