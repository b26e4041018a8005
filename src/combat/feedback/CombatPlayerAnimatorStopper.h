#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

class CombatDamageableGetter;

// Freezes a player's animation state machine; the reset runs it again.
class CombatPlayerAnimatorStopper : public CombatExecution {
public:
    Engine::Ref<CombatDamageableGetter> playerDamagableGetter;

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    void SetEnabled(bool on);
};

}  // namespace CombatConstructionSystem
