#pragma once
#include "combat/CombatEventExecution.h"
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatBoolGetter;

// Succeeds when an entity (or a bool getter) is visible, or, with Visible clear, when neither is.
class CombatConditionCheckVisibleEntity : public CombatExecution {
public:
    bool Visible = false;
    Engine::Ref<CombatEntity> entity;
    Engine::Ref<CombatBoolGetter> boolGetter;
    CombatEventExecution OnSuccess{"OnSuccess"};
    CombatEventExecution OnFail{"OnFail"};

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
