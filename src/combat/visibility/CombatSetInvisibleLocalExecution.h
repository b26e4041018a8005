#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatDamageableGetter;
class ICombatPlayerEntity;

// Makes a player invisible (or visible again on reset) as this client should see it.
class CombatSetInvisibleLocalExecution : public CombatExecution {
public:
    Engine::Ref<CombatDamageableGetter> damageaableGetter;
    bool state = false;
    bool invisibleForMe = false;

    // The full-hide flag of this client for the target, in the body or in the reset.
    static bool FullHide(bool invisibleForMe, bool reset, bool ownUnitIsLocal, bool targetIsLocal,
                         bool targetInLocalTeam);

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    void Apply(bool reset);
};

}  // namespace CombatConstructionSystem
