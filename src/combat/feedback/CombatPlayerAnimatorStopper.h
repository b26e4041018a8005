#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatDamageableGetter;

// Freezes a player's animation state machine; the reset runs it again.
class CombatPlayerAnimatorStopper : public CombatExecution {
public:
    Engine::Ref<CombatDamageableGetter> playerDamagableGetter;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    void SetEnabled(bool on);
};

}  // namespace CombatConstructionSystem
