#pragma once
#include "abilities/PlayerAbility.h"
#include "matchbase/ICombatWeaponHolder.h"
#include "matchbase/ICombatZoneWeaponHits.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/Component.h"

namespace Quillory::Abilities {

// The ability owner's weapon when it is a zone-damage weapon, else none: the components that listen
// to its hits subscribe through it (and keep it as a Ref).
inline Engine::Component* OwnerZoneWeapon(const PlayerAbility* ability) {
    auto* holder = ability ? dynamic_cast<const CombatConstructionSystem::ICombatWeaponHolder*>(ability->OwnerUnit()) : nullptr;
    Engine::Component* weapon = holder ? holder->HeldWeapon() : nullptr;
    return dynamic_cast<CombatConstructionSystem::ICombatZoneWeaponHits*>(weapon) ? weapon : nullptr;
}

}  // namespace Quillory::Abilities
