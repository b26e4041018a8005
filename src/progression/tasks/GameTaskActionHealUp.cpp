/*
 * Adds healing as whole progress while the context holds.
 */
#include "progression/tasks/GameTaskActionHealUp.h"

#include "match/player/entity/PlayerBaseEntity.h"

namespace Quillory {

void GameTaskActionHealUp::Subscribe() {
    Listen(Match::PlayerBaseEntity::S().LocalPlayerHealthAdded, [this](float amount) {
        // Each amount is truncated alone, so healing of 0.9 adds 0.
        if (CheckContext()) AddProgress(static_cast<int32_t>(amount));
    });
}

}  // namespace Quillory
