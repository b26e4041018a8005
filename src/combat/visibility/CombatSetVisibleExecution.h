#pragma once
#include "combat/CombatEventExecution.h"
#include "combat/CombatExecution.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Switches an object on or off for everybody on this client; the reset restores its state at wake.
class CombatSetVisibleExecution : public CombatExecution {
public:
    Engine::Ref<Engine::GameObject> targetObject;
    bool value = false;
    bool checkByPrevValue = false;
    CombatEventExecution OnVisible{"OnVisible"};
    CombatEventExecution OnDisappear{"OnDisappear"};

    bool IsVisible() const;
    void Awake() override;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    Engine::GameObject* Target() const;
    bool stateAtWake = false;
};

}  // namespace CombatConstructionSystem
