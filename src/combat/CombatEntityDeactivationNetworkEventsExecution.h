/*
 * Declares an entity switch-off that needs no arguments from the sender, as both sides resolve the
 * entity themselves.
 */
#pragma once
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatEntityGetter;

// Switches an entity off; its remote side runs only the body.
class CombatEntityDeactivationNetworkEventsExecution : public CombatExecution {
public:
    Engine::Ref<CombatEntity> entity;
    Engine::Ref<CombatEntityGetter> entityGetter;
    CombatEventExecution onExecuteAfterNetworkDeactivation{"onExecuteAfterNetworkDeactivation"};

    static void Register(Engine::ComponentRegistry& registry);

    void SendSynch() override;
    // Goes straight to OnExecute, which doesn't call SendSynch, so a received run doesn't send
    // this execution again.
    void ExecuteDirect(const Realtime::RealtimeList&) override { OnExecute(); }

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
