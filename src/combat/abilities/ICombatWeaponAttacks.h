#pragma once
#include <functional>

#include "platform/engine/Event.h"

namespace Quillory::Match {
class ITargetable;
}

namespace CombatConstructionSystem {

// A weapon's attacked event (the target, or none for an attack without one); the player actor's
// weapons implement it.
class ICombatWeaponAttacks {
public:
    virtual ~ICombatWeaponAttacks() = default;
    virtual void AddAttacked(const Engine::EventKey& key, std::function<void(Quillory::Match::ITargetable*)> handler) = 0;
    virtual void RemoveAttacked(const Engine::EventKey& key) = 0;
};

}  // namespace CombatConstructionSystem
