#pragma once
#include "matchbase/DotType.h"
#include "platform/render/Color.h"

namespace CombatConstructionSystem {
class IDamageDealer;
}

namespace Quillory::Abilities {

struct Dot;

// What takes damage over time: a tick goes to the receiver's ordinary damage path; the colour is
// the one configured for the dot's type (white when none).
class IDotReceiver {
public:
    virtual ~IDotReceiver() = default;
    virtual void ApplyDotDamage(float damage, Render::Color color, CombatConstructionSystem::DotType dotType,
                                CombatConstructionSystem::IDamageDealer* dealer) = 0;
    virtual void ApplyDot(const Dot& dot, CombatConstructionSystem::IDamageDealer* dealer) = 0;
};

}  // namespace Quillory::Abilities
