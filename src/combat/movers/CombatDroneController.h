#pragma once
#include "platform/engine/Behaviour.h"

namespace CombatConstructionSystem {

// A marker component of drone templates; it has no behaviour.
class CombatDroneController : public Engine::Behaviour {};

}  // namespace CombatConstructionSystem
