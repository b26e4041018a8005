#pragma once
#include "combat/CombatComponent.h"

namespace CombatConstructionSystem {

// Answers a yes/no question.
class CombatBoolGetter : public CombatComponent {
public:
    virtual bool Get() = 0;
};

}  // namespace CombatConstructionSystem
