#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Puts an object under a node (keeping its world placement) until the reset puts it back.
class CombatSetParentExecution : public CombatExecution {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> obj;
    Engine::Ref<Engine::Transform> parent;

  protected:
    void OnExecute() override;
    void OnReset() override;

  private:
    Engine::Ref<Engine::Transform> previousParent;
    // A reset without a body run since the last one leaves the object where it is.
    bool parentRemembered = false;
};

}  // namespace CombatConstructionSystem
