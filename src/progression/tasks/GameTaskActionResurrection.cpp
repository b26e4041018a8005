/*
 * Adds one progress for a respawn that passes the context check and the player test chosen by
 * IntParam.
 */
#include "progression/tasks/GameTaskActionResurrection.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "progression/tasks/GameTaskEventsRelay.h"

namespace Quillory {

void GameTaskActionResurrection::Subscribe() {
    Listen(Match::PlayerBaseEntity::S().AnyPlayerRespawned, [this](Match::PlayerBaseEntity* player) {
        if (!player || !CheckContext()) return;
        const int32_t p = settings_.IntParam();
        auto* me = GameTaskEventsRelay::LocalPlayer();
        // Only 1 passes without a local player, since the player is known to be non-null here.
        if (!(p == 1 || player == me)) return;
        if (p >= 2 && !(me && player->CurrentTeam() == me->CurrentTeam())) return;
        AddProgress(1);
    });
}

}  // namespace Quillory
