#pragma once
#include <functional>

#include "platform/engine/Event.h"

namespace Quillory::Match {
class ITargetable;
}

namespace CombatConstructionSystem {

// A zone-damage weapon's hit event, one call per target hit; the player actor's zone weapons
// implement it.
class ICombatZoneWeaponHits {
public:
    virtual ~ICombatZoneWeaponHits() = default;
    virtual void AddHit(const Engine::EventKey& key, std::function<void(Quillory::Match::ITargetable*)> handler) = 0;
    virtual void RemoveHit(const Engine::EventKey& key) = 0;
};

}  // namespace CombatConstructionSystem
