#include "combat/feedback/CombatPlayerAnimatorStopper.h"

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatPlayerParts.h"
#include "combat/feedback/ICombatPlayerPresentation.h"
#include "matchbase/IDamageable.h"

namespace CombatConstructionSystem {

void CombatPlayerAnimatorStopper::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatPlayerAnimatorStopper>(registry, "CombatPlayerAnimatorStopper")
        .Execution()
        .Ref("playerDamagableGetter", &CombatPlayerAnimatorStopper::playerDamagableGetter);
}

void CombatPlayerAnimatorStopper::SetEnabled(bool on) {
    CombatDamageableGetter* getter = playerDamagableGetter.Get();
    auto* player = getter ? CombatPlayerParts::Of<ICombatPlayerPresentation>(getter->Get()) : nullptr;
    if (player) player->SetAnimatorEnabled(on);
}

void CombatPlayerAnimatorStopper::OnExecute() { SetEnabled(false); }
void CombatPlayerAnimatorStopper::OnReset() { SetEnabled(true); }

}  // namespace CombatConstructionSystem
