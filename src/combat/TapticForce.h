#pragma once
#include <cstdint>

namespace CombatConstructionSystem {

// How hard the phone vibrates; a hit and a plain vibration block choose from the same scale.
enum class TapticForce : int32_t { Light = 1, Medium = 2, Heavy = 3 };

}  // namespace CombatConstructionSystem
