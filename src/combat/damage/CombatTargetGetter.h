#pragma once
#include "combat/CombatComponent.h"
#include "match/player/targets/ITargetable.h"

namespace CombatConstructionSystem {

// Gives a targetable, or none.
class CombatTargetGetter : public CombatComponent {
public:
    virtual Quillory::Match::ITargetable* Get() = 0;
};

}  // namespace CombatConstructionSystem
