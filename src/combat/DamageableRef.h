#pragma once
#include "matchbase/IDamageable.h"
#include "platform/engine/RefTo.h"

namespace CombatConstructionSystem {

// A weak reference to a damageable: reads as null once the component behind it is destroyed.
using DamageableRef = Engine::RefTo<IDamageable>;

}  // namespace CombatConstructionSystem
