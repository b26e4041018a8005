/*
 * Adds one progress when a mob dies by the local player's hand and passes both type filters.
 */
#include "progression/tasks/GameTaskActionKillMob.h"

#include <algorithm>

#include "match/player/entity/PlayerBaseEntity.h"
#include "mobs/MobBaseController.h"
#include "progression/tasks/GameTaskEventsRelay.h"

namespace Quillory {

void GameTaskActionKillMob::Subscribe() {
    Listen(Mobs::MobBaseController::S().MobDied, [this](glm::vec3, CombatConstructionSystem::IDamageDealer* killer, bool,
                                                        CombatConstructionSystem::IDamageable* dead) {
        if (!CheckContext()) return;
        auto* me = GameTaskEventsRelay::LocalPlayer();
        // Without a local player nothing counts; a killer of another kind casts to null and fails
        // the comparison.
        if (!me || dynamic_cast<Match::PlayerBaseEntity*>(killer) != me) return;
        auto* mob = dynamic_cast<Mobs::MobBaseController*>(dead);
        if (!mob) return;
        const int32_t type = static_cast<int32_t>(mob->mobType);
        // Both filters apply together: with IntParam 2 and a list of 3 and 4, no mob passes.
        if (settings_.IntParam() > 0 && settings_.IntParam() != type) return;
        const auto& list = settings_.ListIntParams();
        if (!list.empty() && std::find(list.begin(), list.end(), type) == list.end()) return;
        AddProgress(1);
    });
}

}  // namespace Quillory
