/*
 * Runs one timed attack at a time as a coroutine that raises the view's moments in order. Update
 * starts the next only when the last has finished and the entity is still shooting and alive.
 */
#include "match/player/control/PlayerAttackCycle.h"

#include <algorithm>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void PlayerAttackCycle::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerAttackCycle>("PlayerAttackCycle").Field("preShootTime", &PlayerAttackCycle::preShootTime);
}

void PlayerAttackCycle::Update() {
    if (!entity || !entity->characterView || cycle_.IsRunning()) return;
    if (entity->IsShooting() && !entity->IsKilled()) cycle_ = StartCoroutine(Cycle());
}

Engine::Routine PlayerAttackCycle::Cycle() {
    PlayerCharacterView* view = entity->characterView.Get();
    view->PreShootMoment.Raise();
    co_await Engine::WaitForSeconds(preShootTime);
    view->ShootMoment.Raise();
    const float rate = entity->FireRate();
    // The time before the shot counts towards the period: rate 2 with preShootTime 0.1 waits 0.5 -
    // 0.1 = 0.4 seconds. A zero rate gives no wait.
    co_await Engine::WaitForSeconds(std::max(rate > 0 ? 1.0f / rate - preShootTime : 0.0f, 0.0f));
    view->ShootEnded.Raise();
}

}  // namespace Quillory::Match
