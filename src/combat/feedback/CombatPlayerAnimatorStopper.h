#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatDamageableGetter;

// Freezes a player's animation state machine; the reset runs that same one again.
class CombatPlayerAnimatorStopper : public CombatExecution {
public:
    Engine::Ref<CombatDamageableGetter> playerDamagableGetter;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;
    void OnDestroy() override;

private:
    // The player frozen last: the reset thaws that one, whoever the getter yields by then.
    Engine::Ref<Engine::Object> frozen_;
};

}  // namespace CombatConstructionSystem
