#pragma once
#include "combat/CombatComponent.h"

namespace CombatConstructionSystem {

class IDamageDealer;

// Gives a damage dealer, or none.
class CombatDamageDealerGetter : public CombatComponent {
public:
    virtual IDamageDealer* Get() = 0;
};

}  // namespace CombatConstructionSystem
