/*
 * Recolours the slots of one ammo bar on execute and can undo it on reset. Both steps find the bar
 * anew through Bar(), and needChangeChargeColor picks the slot group for reading, painting and
 * restoring. The colour read before painting is kept in savedColor between the two steps.
 */
#include "combat/visuals/CombatSetAmmoBarColorExecution.h"

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatPlayerParts.h"
#include "combat/CombatUnit.h"
#include "combat/visuals/ICombatAmmoBar.h"
#include "combat/visuals/ICombatAmmoBarOwner.h"
#include "matchbase/IDamageable.h"

namespace CombatConstructionSystem {

void CombatSetAmmoBarColorExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSetAmmoBarColorExecution>(registry, "CombatSetAmmoBarColorExecution")
        .Execution()
        .Value("needReturnColorOnReset", &CombatSetAmmoBarColorExecution::needReturnColorOnReset)
        .Value("needChangeChargeColor", &CombatSetAmmoBarColorExecution::needChangeChargeColor)
        .Value("colorTo", &CombatSetAmmoBarColorExecution::colorTo)
        .Ref("damageableGetter", &CombatSetAmmoBarColorExecution::damageableGetter);
}

ICombatAmmoBar* CombatSetAmmoBarColorExecution::Bar() const {
    ICombatAmmoBarOwner* owner = nullptr;
    CombatDamageableGetter* getter = damageableGetter.Get();
    if (IDamageable* d = getter ? getter->Get() : nullptr) owner = CombatPlayerParts::Of<ICombatAmmoBarOwner>(d);
    // The own unit is the fallback for a missing getter, a getter without a target and a target
    // for which no bar owner is found.
    if (!owner) owner = CombatPlayerParts::Of<ICombatAmmoBarOwner>(GetCombatUnit());
    return owner ? owner->AmmoBar() : nullptr;
}

void CombatSetAmmoBarColorExecution::OnExecute() {
    ICombatAmmoBar* bar = Bar();
    if (!bar) return;
    // Must come before PaintSlots, which would leave only colorTo to be read back.
    savedColor = bar->SlotColor(needChangeChargeColor);
    bar->PaintSlots(colorTo, needChangeChargeColor);
}

void CombatSetAmmoBarColorExecution::OnReset() {
    if (!needReturnColorOnReset) return;
    if (ICombatAmmoBar* bar = Bar()) bar->PaintSlots(savedColor, needChangeChargeColor);
}

}  // namespace CombatConstructionSystem
