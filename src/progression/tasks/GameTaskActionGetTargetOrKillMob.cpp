/*
 * Adds progress from either of two events, a target change or a mob's death, into the same count.
 * Target changes and the first look on subscribing go through Judge; deaths are tested in their
 * own handler and ignore IntParam.
 */
#include "progression/tasks/GameTaskActionGetTargetOrKillMob.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "mobs/MobBaseController.h"
#include "progression/tasks/GameTaskEventsRelay.h"

namespace Quillory {

void GameTaskActionGetTargetOrKillMob::Subscribe() {
    Listen(Match::PlayerBaseEntity::S().AnyTargetChanged, [this](Match::ITargetable* target) { Judge(target != nullptr); });
    Listen(Mobs::MobBaseController::S().MobDied, [this](glm::vec3, CombatConstructionSystem::IDamageDealer* killer, bool,
                                                        CombatConstructionSystem::IDamageable*) {
        if (!CheckContext()) return;
        auto* me = GameTaskEventsRelay::LocalPlayer();
        // The null test is needed: a killer that is no player casts to null and would equal a
        // missing local player.
        if (me && dynamic_cast<Match::PlayerBaseEntity*>(killer) == me) AddProgress(1);
    });
    // Needs a match with a local player; skipped while there is none.
    if (auto* me = GameTaskEventsRelay::LocalPlayer()) Judge(me->CurrentTarget() != nullptr);
}

void GameTaskActionGetTargetOrKillMob::Judge(bool hasTarget) {
    if (!CheckContext()) return;
    if (settings_.IntParam() == 1 ? hasTarget : !hasTarget) AddProgress(1);
}

}  // namespace Quillory
