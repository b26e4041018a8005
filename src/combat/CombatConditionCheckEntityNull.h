#pragma once
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatEntityGetter;

// Fires OnSuccess or OnFail by whether an entity is there (or, with IsNull, is not).
class CombatConditionCheckEntityNull : public CombatExecution {
public:
    bool IsNull = false;
    Engine::Ref<CombatEntity> entity;
    Engine::Ref<CombatEntityGetter> entityGetter;
    CombatEventExecution OnSuccess{"OnSuccess"};
    CombatEventExecution OnFail{"OnFail"};

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
