#pragma once
#include "combat/damage/CombatTargetGetter.h"
#include "combat/damage/TargetableRef.h"

namespace CombatConstructionSystem {

// A stored target.
class CombatTargetContainer : public CombatTargetGetter {
public:
    Quillory::Match::ITargetable* Get() override { return stored.Get(); }
    void Store(Quillory::Match::ITargetable* t) { stored = TargetableRef(t); }

private:
    TargetableRef stored;
};

}  // namespace CombatConstructionSystem
