/*
 * Counts marks through the controller's instance, adding one for each exact name match; without a
 * controller or a damageable the count is 0.
 */
#include "combat/marks/CombatMarkCount.h"

#include "combat/marks/CombatEffectMarksController.h"

namespace CombatConstructionSystem {

int32_t CombatMarkCount::Count(IDamageable* d, IDamageDealer* dealer, bool onlyThatDealer, const std::string& name) {
    auto* marks = CombatEffectMarksController::Instance();
    if (!marks || !d) return 0;
    int32_t n = 0;
    // The flag decides, not the pointer: when it is false, dealer is ignored.
    if (onlyThatDealer) {
        if (const auto* list = marks->MarksOf(d, dealer)) {
            for (const auto& m : *list) n += m.markType == name;
        }
        return n;
    }
    for (const auto& m : marks->GetMarks(d)) n += m.markType == name;
    return n;
}

}  // namespace CombatConstructionSystem
