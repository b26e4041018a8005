#pragma once
#include <string>

#include "combat/CombatComponent.h"
#include "combat/CombatParameter.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/ICombatParametersHolder.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The ground-plane distance between two getters, plain and relative to a maximum.
class CombatTransformPointsDistanceCalculation : public CombatComponent, public ICombatParametersHolder {
public:
    Engine::Ref<CombatTransformPointGetter> firstTransform;
    Engine::Ref<CombatTransformPointGetter> secondTransform;
    CombatParameter maxDistance{"MaxDistance", 1};

    static void Register(Engine::ComponentRegistry& registry);

    void Bind(CombatUnit* unit, CombatEntity* entity) override {
        CombatComponent::Bind(unit, entity);
        maxDistance.Initialize(this);
    }
    // The relative values are 0 when the maximum is not positive.
    bool GetCombatParameterValue(const std::string& name, float& value) override;
};

}  // namespace CombatConstructionSystem
