#pragma once
#include "combat/CombatExecution.h"
#include "combat/damage/CombatDamagableEntityExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Sends a damageable part's last damage to the other clients, which apply it there.
class CombatGetDamageDamagableExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamagableEntityExecution> damagableEntityExecution;

    void SendSynch() override;
    void ExecuteDirect(const Realtime::RealtimeList& args) override;
};

}  // namespace CombatConstructionSystem
