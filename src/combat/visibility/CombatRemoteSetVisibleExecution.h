#pragma once
#include <string>

#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatEntityGetter;
class CombatSetVisibleExecution;

// Drives a set-visible execution found by id in an entity or the own unit.
class CombatRemoteSetVisibleExecution : public CombatExecution {
public:
    Engine::Ref<CombatEntityGetter> _entityGetter;
    std::string executionCombatId;
    bool value = false;

    void Bind(CombatUnit* unit, CombatEntity* entity) override;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    CombatSetVisibleExecution* Target() const;
    bool visibleAtBind = false;
};

}  // namespace CombatConstructionSystem
