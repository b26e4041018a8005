#pragma once
#include "combat/CombatComponent.h"
#include "matchbase/ITargetable.h"

namespace CombatConstructionSystem {

// Gives a targetable, or none.
class CombatTargetGetter : public CombatComponent {
public:
    virtual Quillory::Match::ITargetable* Get() = 0;
};

}  // namespace CombatConstructionSystem
