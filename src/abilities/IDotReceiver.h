#pragma once
#include "matchbase/DotType.h"

namespace CombatConstructionSystem {
class IDamageDealer;
}

namespace Quillory::Abilities {

struct Dot;

// What takes damage over time: a tick goes to the receiver's ordinary damage path.
class IDotReceiver {
public:
    virtual ~IDotReceiver() = default;
    virtual void ApplyDotDamage(float damage, CombatConstructionSystem::DotType dotType,
                                CombatConstructionSystem::IDamageDealer* dealer) = 0;
    virtual void ApplyDot(const Dot& dot, CombatConstructionSystem::IDamageDealer* dealer) = 0;
};

}  // namespace Quillory::Abilities
