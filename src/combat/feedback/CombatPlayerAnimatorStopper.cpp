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

namespace {
ICombatPlayerPresentation* PresentationOf(Engine::Object* o) { return dynamic_cast<ICombatPlayerPresentation*>(o); }
}  // namespace

void CombatPlayerAnimatorStopper::OnExecute() {
    CombatDamageableGetter* getter = playerDamagableGetter.Get();
    auto* player = getter ? CombatPlayerParts::Of<ICombatPlayerPresentation>(getter->Get()) : nullptr;
    if (!player) return;
    // A second freeze before the reset thaws the first player: only one stays held.
    if (ICombatPlayerPresentation* held = PresentationOf(frozen_.Get()); held && held != player) held->SetAnimatorEnabled(true);
    player->SetAnimatorEnabled(false);
    frozen_ = dynamic_cast<Engine::Object*>(player);
}

void CombatPlayerAnimatorStopper::OnReset() {
    if (ICombatPlayerPresentation* held = PresentationOf(frozen_.Get())) held->SetAnimatorEnabled(true);
    frozen_.Reset();
}

// The ability's object going away mid-freeze must not leave its target's attack moments stopped.
void CombatPlayerAnimatorStopper::OnDestroy() {
    OnReset();
    CombatExecution::OnDestroy();
}

}  // namespace CombatConstructionSystem
