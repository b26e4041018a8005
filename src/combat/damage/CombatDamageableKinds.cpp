/*
 * Tells players, mobs and props apart: a cast for players, a search of the registered mobs for
 * mobs, and a cast or CombatLinks for props.
 */
#include "combat/damage/CombatDamageableKinds.h"

#include "combat/CombatLinks.h"
#include "combat/ICombatPlayerEntity.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/PropEntity.h"
#include "platform/engine/Cast.h"

namespace CombatConstructionSystem {

ICombatPlayerEntity* CombatDamageableKinds::AsPlayer(IDamageable* d) {
    return Engine::Cast<ICombatPlayerEntity>(d);
}

bool CombatDamageableKinds::IsMob(IDamageable* d) {
    // Without this check null would match a registered mob whose Damageable is null.
    if (!d) return false;
    auto* targets = Quillory::Match::InGameTargets::Instance();
    if (!targets) return false;
    // The match is by pointer, so a mob missing from Mobs is not reported as one.
    for (auto* m : targets->Mobs()) {
        if (m && m->Damageable() == d) return true;
    }
    return false;
}

bool CombatDamageableKinds::IsProp(IDamageable* d) {
    return Engine::Cast<Quillory::Match::PropEntity>(d) != nullptr || CombatLinks::IsProp(d);
}

}  // namespace CombatConstructionSystem
