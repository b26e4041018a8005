/*
 * Adds one progress when the target state matches the settings. Subscribe registers for changes
 * and, except for 3 and 4, passes the current state to the same Judge, so progress can arrive
 * during Subscribe itself.
 */
#include "progression/tasks/GameTaskActionGetTarget.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "progression/tasks/GameTaskEventsRelay.h"

namespace Quillory {

void GameTaskActionGetTarget::Subscribe() {
    // A null target means the target was lost.
    Listen(Match::PlayerBaseEntity::S().AnyTargetChanged, [this](Match::ITargetable* target) { Judge(target != nullptr); });
    // Needs a match with a local player; skipped while there is none.
    if (settings_.IntParam() == 3 || settings_.IntParam() == 4) return;
    if (auto* me = GameTaskEventsRelay::LocalPlayer()) Judge(me->CurrentTarget() != nullptr);
}

void GameTaskActionGetTarget::Judge(bool hasTarget) {
    if (!CheckContext()) return;
    const int32_t p = settings_.IntParam();
    if ((p == 1 || p == 3) ? hasTarget : !hasTarget) AddProgress(1);
}

}  // namespace Quillory
