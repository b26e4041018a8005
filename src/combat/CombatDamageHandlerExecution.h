#pragma once
#include "combat/CombatExecution.h"

namespace CombatConstructionSystem {

class IDamageDealer;

// A damage handler of a unit: absorbs part of a damage while it is executed and hears every
// damage. The base absorbs nothing.
class CombatDamageHandlerExecution : public CombatExecution {
public:
    bool IsDamageHandler() const override { return true; }
    virtual float Absorb(float /*amount*/, IDamageDealer* /*dealer*/) { return 0; }
    virtual void HandleGetDamage(float /*amount*/, IDamageDealer* /*dealer*/) {}
};

}  // namespace CombatConstructionSystem
