/*
 * Forwards mark changes to the combat marks controller when one exists and drops them otherwise;
 * nothing is queued for later.
 */
#include "match/EffectMarksRelay.h"

#include "combat/marks/CombatEffectMarksController.h"

namespace Quillory::Match {

using CombatConstructionSystem::CombatEffectMarksController;

void EffectMarksRelay::AddMark(const std::string& damageableId, const std::string& markName,
                               const std::string& dealerId, double sentAt, double time, int32_t sender) {
    if (auto* marks = CombatEffectMarksController::Instance())
        marks->OnSetMarkReceived(damageableId, markName, dealerId, sentAt, time, sender);
}

// The dealer comes before the mark name here, the reverse of AddMark; both are strings, so a swap
// would still compile.
void EffectMarksRelay::RemoveMark(const std::string& damageableId, const std::string& dealerId,
                                  const std::string& markName, int32_t sender) {
    if (auto* marks = CombatEffectMarksController::Instance())
        marks->OnRemoveMarkReceived(damageableId, dealerId, markName, sender);
}

}  // namespace Quillory::Match
