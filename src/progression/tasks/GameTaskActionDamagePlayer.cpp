/*
 * Adds the damage dealt to enemies as whole progress.
 */
#include "progression/tasks/GameTaskActionDamagePlayer.h"

#include "progression/tasks/GameTaskEventsRelay.h"

namespace Quillory {

void GameTaskActionDamagePlayer::Subscribe() {
    Listen(GameTaskEventsRelay::EnemyDamaged(), [this](Match::PlayerBaseEntity*, float damage) {
        // Each hit is truncated by itself, so two hits of 1.6 add 2, not 3.
        if (CheckContext()) AddProgress(static_cast<int32_t>(damage));
    });
}

}  // namespace Quillory
