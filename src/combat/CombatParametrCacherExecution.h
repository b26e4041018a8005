#pragma once
#include <string>

#include "combat/CombatClamper.h"
#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"
#include "combat/ICombatParametersHolder.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Caches a clamped parameter value at each run (1 until the first run and after a reset).
class CombatParametrCacherExecution : public CombatExecution, public ICombatParametersHolder {
public:
    CombatParameter parameter{"CachedParameter", 1};
    CombatClamper _clamper;

    static void Register(Engine::ComponentRegistry& registry);

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    bool GetCombatParameterValue(const std::string& name, float& value) override;
    float Cached() const { return cached; }

protected:
    void OnExecute() override { cached = _clamper.Clamp(parameter.Value()); }
    void OnReset() override { cached = 1; }

private:
    float cached = 1;
};

}  // namespace CombatConstructionSystem
