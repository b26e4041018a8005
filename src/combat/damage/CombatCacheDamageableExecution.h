#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/damage/CombatDamageableContainer.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Stores the getter's damageable in a container, here and, by id, on the other clients.
class CombatCacheDamageableExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamageableGetter> damageableGetter;
    Engine::Ref<CombatDamageableContainer> container;

    void SendSynch() override;
    void ExecuteDirect(const Realtime::RealtimeList& args) override;

protected:
    void OnExecute() override;
    void OnReset() override;
};

}  // namespace CombatConstructionSystem
