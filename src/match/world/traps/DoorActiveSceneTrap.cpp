/*
 * Moves a door in two delayed coroutines, Closing and Opening, that share the handle move_, so a
 * new order cancels the one still waiting. Activate and Deactivate change the closed mark at once,
 * through the trap system when there is one and directly otherwise, while tweens, effects and
 * particles follow after delay_. That delay is chosen at activation and used again for the
 * opening.
 */
#include "match/world/traps/DoorActiveSceneTrap.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "matchbase/ClosedSceneDoors.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

DoorActiveSceneTrap::DoorStatics::Statics& DoorActiveSceneTrap::DS() {
    return Engine::World::Current().Statics<DoorStatics>();
}

void DoorActiveSceneTrap::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<DoorActiveSceneTrap>("DoorActiveSceneTrap");
    ActiveFields(b);
    b.Reference("doorCloseMovingTweener", &DoorActiveSceneTrap::doorCloseMovingTweener)
        .Reference("doorOpenMovingTweener", &DoorActiveSceneTrap::doorOpenMovingTweener)
        .Field("delayBeforeActivationMy", &DoorActiveSceneTrap::delayBeforeActivationMy)
        .Field("delayBeforeActivationOthers", &DoorActiveSceneTrap::delayBeforeActivationOthers)
        .Setter("listWallActiveEffects", Quillory::UI::RefList(&DoorActiveSceneTrap::listWallActiveEffects))
        .Setter("particlesOnActivateDoor", Quillory::UI::RefList(&DoorActiveSceneTrap::particlesOnActivateDoor))
        .Setter("particlesOnDeactivateDoor", Quillory::UI::RefList(&DoorActiveSceneTrap::particlesOnDeactivateDoor))
        .Reference("todoNearDoorObstacle", &DoorActiveSceneTrap::todoNearDoorObstacle);
}

void DoorActiveSceneTrap::Awake() {
    BaseActiveSceneTrap::Awake();
    Engine::TakeUnset(doorLinks, world()->Statics<DoorStatics>().defaults, &DoorLinks::outsideZone);
}

void DoorActiveSceneTrap::OnDestroy() {
    // A destroyed door must not stay marked as closed, so the mark is lifted here whatever state
    // the door was in.
    StopCoroutine(move_);
    ClosedSceneDoors::SetClosed(*this, false);
    BaseActiveSceneTrap::OnDestroy();
}

bool DoorActiveSceneTrap::Activate(PlayerBaseEntity* entity) {
    // Arming may destroy this door. On false, no member may be touched, so this call comes before
    // all other steps.
    if (!BaseActiveSceneTrap::Activate(entity)) return false;
    // Without this, an Opening still in its delay would run later and open the door that was just
    // switched on.
    StopCoroutine(move_);
    // With the defaults, the door waits 1.4 seconds for an entity this client controls and 0.6 for
    // another one. A null entity counts as another one.
    delay_ = entity && entity->IsMine() ? delayBeforeActivationMy : delayBeforeActivationOthers;
    if (SceneTrapSystem* s = SceneTrapSystem::Instance()) {
        s->SetDoorClosed(*this, true);
    } else {
        ClosedSceneDoors::SetClosed(*this, true);
    }
    Engine::Component* obstacle = todoNearDoorObstacle.Get();
    // The obstacle is switched on just for a position the zone link reports as outside. If the
    // obstacle or either link is unset, this step is skipped.
    if (obstacle && doorLinks.outsideZone && doorLinks.outsideZone(obstacle->transform()->position()) &&
        links.setBotObstacleActive)
        links.setBotObstacleActive(*obstacle, true);
    move_ = StartCoroutine(Closing());
    return true;
}

void DoorActiveSceneTrap::Deactivate() {
    StopCoroutine(move_);
    move_ = StartCoroutine(Opening());
    BaseActiveSceneTrap::Deactivate();
    if (SceneTrapSystem* s = SceneTrapSystem::Instance()) {
        s->SetDoorClosed(*this, false);
    } else {
        ClosedSceneDoors::SetClosed(*this, false);
    }
}

Engine::Routine DoorActiveSceneTrap::Closing() {
    co_await Engine::WaitForSeconds(delay_);
    // The opening tween is disabled first so that both tweens do not drive the door together.
    if (auto* t = doorOpenMovingTweener.Get()) t->SetEnabled(false);
    if (auto* t = doorCloseMovingTweener.Get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    for (const auto& o : listWallActiveEffects) {
        if (auto* go = o.Get()) go->SetActive(true);
    }
    for (const auto& p : particlesOnActivateDoor) {
        if (auto* ps = p.Get()) ps->Play();
    }
    // Set in the same step that starts the closing tween, so it turns true after the delay and
    // does not wait for the tween's end.
    shut_ = true;
    move_ = {};
}

Engine::Routine DoorActiveSceneTrap::Opening() {
    // Uses the delay of the last activation: a door closed with 1.4 seconds also opens after 1.4.
    // Before any activation it is 0.
    co_await Engine::WaitForSeconds(delay_);
    if (auto* t = doorOpenMovingTweener.Get()) {
        // Closing disabled this tweener, so it has to be enabled again before it can play.
        t->SetEnabled(true);
        t->ResetToBeginning();
        t->PlayForward();
    }
    for (const auto& o : listWallActiveEffects) {
        if (auto* go = o.Get()) go->SetActive(false);
    }
    for (const auto& p : particlesOnDeactivateDoor) {
        if (auto* ps = p.Get()) ps->Stop();
    }
    shut_ = false;
    move_ = {};
}

}  // namespace Quillory::Match
