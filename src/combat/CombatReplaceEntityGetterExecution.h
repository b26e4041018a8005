#pragma once
#include <string>

#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatEntityGetter;

// Substitutes an entity getter of the unit by combat id until it is stopped.
class CombatReplaceEntityGetterExecution : public CombatExecution {
public:
    std::string sourceGetterComponentID;
    Engine::Ref<CombatEntityGetter> entityGetterReplacement;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    bool registered = false;
};

}  // namespace CombatConstructionSystem
