#pragma once
#include <cstdint>
#include <string>

namespace CombatConstructionSystem {

class IDamageable;
class IDamageDealer;

// Counts the marks of an exact name on a damageable: one dealer's, or every dealer's.
class CombatMarkCount {
public:
    static int32_t Count(IDamageable* damageable, IDamageDealer* onlyDealer, bool onlyThatDealer,
                         const std::string& markType);
};

}  // namespace CombatConstructionSystem
