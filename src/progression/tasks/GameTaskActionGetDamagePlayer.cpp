/*
 * Counts hits on the local player, one progress per hit whatever the damage.
 */
#include "progression/tasks/GameTaskActionGetDamagePlayer.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "progression/tasks/GameTaskEventsRelay.h"

namespace Quillory {

void GameTaskActionGetDamagePlayer::Subscribe() {
    Listen(GameTaskEventsRelay::LocalPlayerDamaged(), [this](Match::PlayerBaseEntity* attacker, float) {
        if (!attacker || !CheckContext()) return;
        // Tested last, since the different-values rule can write progress; hits out of context
        // must not reach it.
        if (DifferentValuesHold(Engine::Json(attacker->PlayerId()))) AddProgress(1);
    });
}

}  // namespace Quillory
