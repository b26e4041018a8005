#pragma once
#include "combat/CombatBoolGetter.h"

namespace CombatConstructionSystem {

// A fixed answer.
class CombatConstBoolGetter : public CombatBoolGetter {
public:
    bool Value = false;
    bool Get() override { return Value; }
};

}  // namespace CombatConstructionSystem
