#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Shows the teammate or the enemy look of a template, as this client sees its unit.
class CombatVisualContainerExcecution : public CombatExecution {
public:
    bool needHandleVisible = false;  // carried by templates, not read
    Engine::Ref<Engine::GameObject> temmeateVisual;
    Engine::Ref<Engine::GameObject> enemyVisual;
    bool useTintedVisualSettings = false;
    Engine::Ref<Engine::Component> tintedVisual;  // a single bullet-visual settings component

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;
};

}  // namespace CombatConstructionSystem
