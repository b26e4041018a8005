#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class PlayerObjectVisibility;

// Turns an object on (or off) and hands a player object to the unit's visibility, or hides it;
// the reset does the opposite and can put both back under their parent.
class CombatVisibleObjectHandlerExecution : public CombatExecution {
public:
    Engine::Ref<Engine::GameObject> obj;
    Engine::Ref<PlayerObjectVisibility> objectToTurnOn;
    Engine::Ref<Engine::Transform> parent;
    bool onActivateAfterExecute = false;
    bool resetParentAfterExecute = false;
    bool dontResetParentOnReset = false;
    bool showOnReset = false;

    bool IsObjectActive() const;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;
};

}  // namespace CombatConstructionSystem
