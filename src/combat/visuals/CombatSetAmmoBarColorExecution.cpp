#include "combat/visuals/CombatSetAmmoBarColorExecution.h"

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatUnit.h"
#include "combat/IDamageable.h"
#include "combat/visuals/ICombatAmmoBar.h"
#include "combat/visuals/ICombatAmmoBarOwner.h"

namespace CombatConstructionSystem {

ICombatAmmoBar* CombatSetAmmoBarColorExecution::Bar() const {
    ICombatAmmoBarOwner* owner = nullptr;
    CombatDamageableGetter* getter = damageableGetter.Get();
    if (IDamageable* d = getter ? getter->Get() : nullptr) owner = dynamic_cast<ICombatAmmoBarOwner*>(d);
    if (!owner) owner = dynamic_cast<ICombatAmmoBarOwner*>(GetCombatUnit());
    return owner ? owner->AmmoBar() : nullptr;
}

void CombatSetAmmoBarColorExecution::OnExecute() {
    ICombatAmmoBar* bar = Bar();
    if (!bar) return;
    savedColor = bar->SlotColor(needChangeChargeColor);
    bar->PaintSlots(colorTo, needChangeChargeColor);
}

void CombatSetAmmoBarColorExecution::OnReset() {
    if (!needReturnColorOnReset) return;
    if (ICombatAmmoBar* bar = Bar()) bar->PaintSlots(savedColor, needChangeChargeColor);
}

}  // namespace CombatConstructionSystem
