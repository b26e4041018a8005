#pragma once
#include "matchbase/ITargetable.h"
#include "platform/engine/RefTo.h"

namespace CombatConstructionSystem {

// A weak reference to a targetable: reads as null once the component behind it is destroyed.
using TargetableRef = Engine::RefTo<Quillory::Match::ITargetable>;

}  // namespace CombatConstructionSystem
